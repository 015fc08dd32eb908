// The top banner: one at a time, rotation without repeats, slide-in, the press rules and the
// take-down that hands the way out on to the rate dialog.
#include "ads/house_ad_banner.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ads/placeholder_ad.h"
#include "ads_fixture.h"

namespace quillo::ads {
namespace {

class TopBanner : public testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        open("room0");
    }
    HouseAdBanner& banner() {
        HouseAdBanner* b = engine.find<HouseAdBanner>();
        EXPECT_NE(b, nullptr) << "expected a top banner, there is none";
        return *b;
    }
    // Frames until the strip has slid in.
    void settle() { frames(10); }
};

TEST_F(TopBanner, ShowTwiceGivesOneBanner) {
    ads_show(app);
    ads_show(app);
    frame();
    EXPECT_EQ(count<HouseAdBanner>(), 1);
}

TEST_F(TopBanner, DisabledAdsGiveNoBanner) {
    state.disableads = 1;
    ads_show(app);
    EXPECT_EQ(count<HouseAdBanner>(), 0) << "ads_show with ads disabled";
    engine.create<HouseAdBanner>(0, 0, app);
    EXPECT_EQ(count<HouseAdBanner>(), 0) << "a banner made another way removes itself at once";
}

TEST_F(TopBanner, SlidesInFromAbove) {
    ads_show(app);
    std::vector<double> ys;
    for (int i = 0; i < 10; ++i) {
        frame();
        ys.push_back(banner().y);
    }
    EXPECT_EQ(ys, (std::vector<double>{-80, -70, -60, -50, -40, -30, -20, -10, 0, 0}));
}

TEST_F(TopBanner, SuccessiveEntriesNeverRepeat) {
    ads_show(app);
    std::vector<int> shown{banner().current};
    for (int i = 0; i < 200 * 267; ++i) {
        frame();
        if (banner().current != shown.back()) shown.push_back(banner().current);
        else if (banner().y == HouseAdBanner::kHiddenY) FAIL() << "entry " << shown.back() << " was put up twice in a row";
    }
    EXPECT_GE(shown.size(), 190u) << "one change every 4444 ms";
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 8u) << "every entry comes up";
}

TEST_F(TopBanner, TapOpensTheShownEntryInANewWindow) {
    platform.setup.os = platform::Os::android;
    ads_show(app);
    settle();
    tap(320, 50);
    ASSERT_EQ(platform.opened().size(), 1u);
    EXPECT_EQ(last_opened(), config.link(config.top_banner.at(banner().current).address));
    EXPECT_TRUE(platform.opened().back().new_window);
    EXPECT_EQ(platform.vibrations(), std::vector<int>{60});
    EXPECT_EQ(platform.sounds(), std::vector<std::string>{"click"});
}

TEST_F(TopBanner, PressRules) {
    struct Case {
        const char* what;
        int frames_before;  // frames after ads_show: 7 leave y at -20, 8 at -10
        bool slide_off;
        bool opens;
    };
    const Case cases[] = {
        {"a press at y -20 does not count", 7, false, false},
        {"a press at y -10 counts", 8, false, true},
        {"a press that slides off the banner is cancelled", 10, true, false},
    };
    for (const Case& c : cases) {
        for (auto* b = engine.find<HouseAdBanner>(); b; b = engine.find<HouseAdBanner>()) engine.destroy(*b);
        const std::size_t before = platform.opened().size();
        ads_show(app);
        frames(c.frames_before);
        press(320, 5);
        if (c.slide_off) {
            move(320, 400);
            move(320, 5);
        }
        release(320, 5);
        EXPECT_EQ(platform.opened().size() - before, c.opens ? 1u : 0u) << c.what;
    }
}

TEST_F(TopBanner, NotDrawnNorTappableOnTheRatePageOrBefore2018) {
    ads_show(app);
    settle();
    EXPECT_EQ(drawn(config.top_banner.at(banner().current).picture), 1) << "drawn on the main page";
    engine.view.x = 3200;
    frame();
    EXPECT_EQ(drawn(config.top_banner.at(banner().current).picture), 0) << "drawn on the rate page";
    tap(320, 50);
    EXPECT_TRUE(platform.opened().empty()) << "a banner that is not drawn opened a page";
    engine.view.x = 0;
    platform.setup.year = 2017;
    frame();
    EXPECT_EQ(drawn(config.top_banner.at(banner().current).picture), 0) << "drawn in 2017";
}

TEST_F(TopBanner, FollowsThePage) {
    ads_show(app);
    engine.view.x = 1280;
    frame();
    EXPECT_EQ(banner().x, 1280);
    EXPECT_EQ(banner().bbox().left, 1280);
}

TEST_F(TopBanner, HideRemovesItTwoFramesLaterWithThePlaceholderAds) {
    ads_show(app);
    engine.create<PlaceholderAd>(320, 280, app, true);
    ads_hide(app);
    frame();
    EXPECT_EQ(count<HouseAdBanner>(), 1) << "one frame after ads_hide";
    frame();
    EXPECT_EQ(count<HouseAdBanner>(), 0) << "two frames after ads_hide";
    EXPECT_EQ(count<PlaceholderAd>(), 0) << "the placeholder ads go with it";
}

// A request to put the banner up again wins over a take-down still under way.
TEST_F(TopBanner, ShowAfterHideKeepsTheBanner) {
    ads_show(app);
    ads_hide(app);
    ads_show(app);
    frames(3);
    EXPECT_EQ(count<HouseAdBanner>(), 1);
}

// On the way out the take-down goes on whatever is asked meanwhile: the rate dialog must follow.
TEST_F(TopBanner, ShowWhileLeavingDoesNotStopTheTakeDown) {
    ads_show(app);
    state.exitfromadscreen = true;
    ads_hide(app);
    ads_show(app);
    frames(2);
    EXPECT_EQ(count<HouseAdBanner>(), 0) << "the banner stayed up, so the rate dialog never came";
}

}  // namespace
}  // namespace quillo::ads
