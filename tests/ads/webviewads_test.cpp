// The interstitial's controller: ads disabled, the way out, reloads, and leaving only once.
#include "ads/webviewads.h"

#include <gtest/gtest.h>

#include "ads/placeholder_ad.h"
#include "ads_fixture.h"
#include "shell/interstitial.h"

namespace quillo::ads {
namespace {

class Interstitial : public testing::AdsFixture {
protected:
    WebViewAds& controller() {
        WebViewAds* c = engine.find<WebViewAds>();
        EXPECT_NE(c, nullptr) << "expected the interstitial's controller";
        return *c;
    }
    void report_video_ad(const std::string& kind) {
        using K = platform::VideoAdReport::Kind;
        platform.push_answer(platform::kNoHandle,
                             platform::VideoAdReport{kind == "completed" ? K::completed : kind == "hidden" ? K::hidden : K::other});
    }
    // Opens the interstitial from the bare main screen, as the app's screens do.
    void open_for(shell::AfterInterstitial after) {
        open("room0");
        shell::open_interstitial(app, std::move(after));
        frame();
    }
    // Frames until the screen changes (at most `limit`).
    int frames_until_left(int limit) {
        int n = 0;
        while (engine.room() == "bigbannerroom" && !engine.ended() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
};

TEST_F(Interstitial, AdsDisabledLeavesAfterFiveFrames) {
    state.disableads = 1;
    open("bigbannerroom");
    EXPECT_EQ(frames_until_left(20), 5);
    EXPECT_EQ(engine.room(), "room0");
    EXPECT_EQ(state.prevroom, "bigbannerroom");
}

TEST_F(Interstitial, AScaleScreenTheBuildLacksLeadsToTheMainScreen) {
    state.disableads = 1;
    open_for(shell::AfterInterstitial::go_to("nowhereroom"));
    EXPECT_EQ(frames_until_left(20), 5) << "the way on must not stall";
    EXPECT_EQ(engine.room(), "room0");
    EXPECT_TRUE(platform.faults().empty()) << "no unknown screen may be asked for";
}

TEST_F(Interstitial, AdsDisabledOnTheWayOutEndsTheAppAtOnce) {
    state.disableads = 1;
    open_for(shell::AfterInterstitial::end_of_app());
    EXPECT_TRUE(engine.ended()) << "the app should end as the screen starts";
    EXPECT_EQ(platform.exit_calls(), 1) << "through the platform's exit call on Android";
}

// A scale's start pressed after the back button, before the banner is down: the way out wins.
TEST_F(Interstitial, OnceTheWayOutHasBegunEveryInterstitialEndsTheApp) {
    state.disableads = 1;
    state.exitfromadscreen = true;
    open_for(shell::AfterInterstitial::go_to("scalesroom"));
    EXPECT_TRUE(engine.ended()) << "the interstitial went on to " << engine.room();
    EXPECT_EQ(state.afteradsgoto.screen, "scalesroom") << "the screen asked for is still shown";
}

TEST_F(Interstitial, ContinuesOnce) {
    open("bigbannerroom");
    report_video_ad("completed");
    frame();
    ASSERT_TRUE(controller().leaving);
    // One frame took in the first report and two more pass here, which leaves 2 of the 5. A
    // restarted timer would make the count below larger.
    frames(2);
    report_video_ad("hidden");  // would restart the leave timer if it counted
    EXPECT_EQ(frames_until_left(20), 2) << "frames left of the 5 that followed the first continue";
}

TEST_F(Interstitial, OtherVideoAdReportsDoNothing) {
    open("bigbannerroom");
    report_video_ad("started");
    frame();
    EXPECT_FALSE(controller().leaving);
}

// Continuing while the confirmed page is about to be shown: the web view stays hidden.
TEST_F(Interstitial, LeavingKeepsTheWebViewHidden) {
    platform.set_webview_title("House ad [VMN132]");
    open("bigbannerroom");
    frames(7);  // the first title poll confirms the page
    ASSERT_EQ(controller().page_title, "House ad [VMN132]");
    report_video_ad("completed");
    frames_until_left(20);
    ASSERT_EQ(engine.room(), "room0");
    frames(5);
    EXPECT_FALSE(platform.web_view().state().visible) << "the ad web view came up over the next screen";
    EXPECT_TRUE(platform.web_view().state().exists) << "the web view waits for the next visit";
}

TEST_F(Interstitial, PlaceholderGivesWayToTheConfirmedPage) {
    platform.set_webview_title("House ad [VMN132]");
    open("bigbannerroom");
    for (int i = 0; i < 60 && controller().page_title.empty(); ++i) frame();
    PlaceholderAd* placeholder = engine.find<PlaceholderAd>();
    ASSERT_NE(placeholder, nullptr) << "the placeholder went before the page was confirmed";
    EXPECT_FALSE(placeholder->visible) << "hidden as soon as the page is confirmed";
    EXPECT_FALSE(platform.web_view().state().visible);
    frame();
    EXPECT_FALSE(platform.web_view().state().visible) << "the web view came up at once";
    frames(2);
    EXPECT_TRUE(platform.web_view().state().visible) << "the web view did not come up 3 frames later";
    EXPECT_EQ(count<PlaceholderAd>(), 0);
}

TEST_F(Interstitial, OfflinePictureOnlyOnAndroidWithoutNetwork) {
    struct Case {
        platform::Os os;
        bool network;
        int drawn;
    };
    for (const Case& c : {Case{platform::Os::android, false, 1}, Case{platform::Os::android, true, 0},
                          Case{platform::Os::ios, false, 0}}) {
        // Both settings are changed before the room is opened again, so each case starts a new
        // visit under its own conditions.
        platform.setup.os = c.os;
        platform.setup.network = c.network;
        open("bigbannerroom");
        frame();
        EXPECT_EQ(drawn("spr_offline_ads"), c.drawn) << platform::os_name(c.os) << (c.network ? " online" : " offline");
    }
}

// The bottom banner's picture download outlives the screen that started it: a later visit
// fetches it again only after a failure, or once its answer has not come for a minute.
TEST_F(Interstitial, BannerPictureFetchedAgainOnlyAfterAFailureOrAMissedAnswer) {
    struct Case {
        const char* what;
        bool ok;
        bool missed;
        int frames_before_next_visit;
        bool fetched_again;
    };
    const Case cases[] = {
        {"a success after the screen was left", true, false, 0, false},
        {"a failure after the screen was left", false, false, 0, true},
        {"no answer yet, a moment later", true, true, 60, false},
        {"no answer for over a minute", true, true, engine::seconds_to_frames(61), true},
    };
    for (const Case& c : cases) {
        state.spr_addynamic = 0;
        while (platform.take_request(true)) {
        }
        while (engine::Instance* d = engine.find_named("addynamic_download")) engine.destroy(*d);
        open("bigbannerroom");
        frames(3);
        const auto request = platform.take_request(true);
        ASSERT_TRUE(request.has_value()) << c.what << ": the first visit fetched no picture";
        open("room0");
        platform::PictureReply answer;
        answer.ok = c.ok;
        if (c.ok) answer.picture = platform.make_picture(320, 50);
        if (!c.missed) platform.push_answer(request->id, answer);
        frame();
        if (c.ok && !c.missed) {
            EXPECT_EQ(state.spr_addynamic, answer.picture) << c.what << ": the picture was not kept";
        }
        frames(c.frames_before_next_visit);
        open("bigbannerroom");
        frames(3);
        const bool fetched = !platform.pending().empty() && platform.pending().back().image;
        EXPECT_EQ(fetched, c.fetched_again) << c.what << ": the next visit " << (fetched ? "fetched" : "did not fetch")
                                            << " the picture";
    }
}

TEST_F(Interstitial, ReloadsAtMostTwiceAVisit) {
    int most = 0, visits_with_reloads = 0;
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        random.reseed(seed);
        platform.web_view().destroy();
        platform.set_webview_title("House ad [VMN132]");
        open("bigbannerroom");
        frames(engine::seconds_to_frames(30));
        const int reloads = platform.web_view().state().reloads;
        EXPECT_LE(reloads, 2) << "seed " << seed;
        EXPECT_EQ(controller().reload_count, reloads) << "seed " << seed;
        most = std::max(most, reloads);
        visits_with_reloads += reloads > 0;
    }
    EXPECT_EQ(most, 2) << "no visit reached its second reload";
    EXPECT_GT(visits_with_reloads, 5);
    EXPECT_LT(visits_with_reloads, 50) << "one visit in four starts reloading";
}

// The marker counts wherever the title holds it, even past the part that is kept.
TEST_F(Interstitial, AMarkerFarIntoTheTitleStillShowsThePage) {
    platform.set_webview_title("House ad " + std::string(4000, 'z') + " [VMN132]");
    open("bigbannerroom");
    frames(47);
    EXPECT_EQ(controller().page_title.size(), platform::kMaxPageTitleBytes);
    EXPECT_TRUE(platform.web_view().state().visible) << "a marker after the kept part was not seen";
}

// A page whose title runs to a megabyte: a bounded part of it is kept, and a marker in that part
// still counts.
TEST_F(Interstitial, KeepsABoundedPartOfAHugeTitle) {
    platform.set_webview_title("House ad [VMN132] " + std::string(1 << 20, 'z'));
    open("bigbannerroom");
    frames(7);
    EXPECT_EQ(controller().page_title.size(), platform::kMaxPageTitleBytes);
    EXPECT_EQ(controller().page_title.rfind("House ad [VMN132] zzz", 0), 0u);
    frames(40);
    EXPECT_TRUE(platform.web_view().state().visible) << "the marker still shows the page";
}

}  // namespace
}  // namespace quillo::ads
