// The interstitial's bottom banner: its first choice, no repeats, the slide from below and taps.
#include "ads/interstitial_banner.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ads_fixture.h"

namespace quillo::ads {
namespace {

class BottomBanner : public testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        engine.register_room("plain", [](engine::Engine&) {});
        open("plain");
    }
    InterstitialBanner& make() { return engine.create<InterstitialBanner>(0, engine.room_height(), app); }
};

TEST_F(BottomBanner, FirstPictureIsThreeWithoutTheDownload) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        random.reseed(seed);
        InterstitialBanner& b = make();
        EXPECT_EQ(b.current, 3) << "seed " << seed;
        EXPECT_EQ(b.count, 3) << "seed " << seed;
        EXPECT_EQ(b.y, 1037) << "it starts at rest, 100 above the bottom";
        engine.destroy(b);
    }
}

TEST_F(BottomBanner, WithTheDownloadFourPicturesAndAFirstOneOfTheBuiltIn) {
    state.spr_addynamic = platform.make_picture(320, 50);
    std::set<int> firsts;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        random.reseed(seed);
        InterstitialBanner& b = make();
        EXPECT_EQ(b.count, 4);
        firsts.insert(b.current);
        engine.destroy(b);
    }
    EXPECT_EQ(firsts, (std::set<int>{1, 2, 3}));
}

TEST_F(BottomBanner, SuccessivePicturesNeverRepeatAndSlideInFromBelow) {
    state.spr_addynamic = platform.make_picture(320, 50);
    InterstitialBanner& b = make();
    std::vector<int> shown{b.current};
    for (int i = 0; i < 100 * 200; ++i) {
        frame();
        if (b.y == 1137 + 100) {  // the frame of a change: moved below the screen
            ASSERT_NE(b.current, shown.back()) << "picture " << b.current << " twice in a row";
            shown.push_back(b.current);
        }
    }
    EXPECT_GE(shown.size(), 95u) << "one change every 3333 ms";
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(BottomBanner, SlidesBackToRestIn20Frames) {
    InterstitialBanner& b = make();
    frames(200);  // the first change at 3333 ms
    std::vector<double> ys;
    while (b.y > 1037) {
        ys.push_back(b.y);
        frame();
    }
    ASSERT_FALSE(ys.empty()) << "no change came";
    EXPECT_EQ(ys.size(), 20u);
}

TEST_F(BottomBanner, TapOpensThePicturesDestinationAndMovesOn) {
    InterstitialBanner& b = make();
    const int before = b.current;
    tap(320, 1080);
    ASSERT_EQ(platform.opened().size(), 1u);
    EXPECT_EQ(last_opened(), config.link(config.bottom_banner.at(before - 1)));
    EXPECT_NE(b.current, before) << "a tap chooses a new picture";
    EXPECT_EQ(platform.sounds(), std::vector<std::string>{"click"});
}

TEST_F(BottomBanner, PressThatLeavesOpensNothing) {
    make();
    press(320, 1080);
    // The finger moves far above the banner and is lifted over it again, so it is the leaving in
    // between that must cancel the tap.
    move(320, 600);
    release(320, 1080);
    EXPECT_TRUE(platform.opened().empty());
}

TEST_F(BottomBanner, DownloadedPictureIsDrawnStretched) {
    state.spr_addynamic = platform.make_picture(320, 50);
    InterstitialBanner& b = make();
    while (b.current != InterstitialBanner::kDownloaded) frame();
    frames(25);
    const platform::DrawOp* pic = nullptr;
    for (const auto& op : engine.canvas().ops())
        if (op.kind == platform::DrawOp::Kind::picture) pic = &op;
    ASSERT_NE(pic, nullptr) << "the downloaded picture was not drawn";
    EXPECT_EQ(pic->picture, state.spr_addynamic);
    EXPECT_DOUBLE_EQ(pic->xscale, 2.0);
    EXPECT_DOUBLE_EQ(pic->yscale, 2.0);
    EXPECT_DOUBLE_EQ(pic->y, 1037);
}

}  // namespace
}  // namespace quillo::ads
