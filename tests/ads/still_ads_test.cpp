// Still house ads (paused from the main page, or under the system's wish for less motion) keep
// their pictures, and leave the screen nothing to run until the strip's timer: the frame loops
// sleep through them as through any still screen.
#include <gtest/gtest.h>

#include "ads/banner.h"
#include "ads/house_ad_banner.h"
#include "ads/pause_ads_button.h"
#include "ads/promotion_strip.h"
#include "ads_fixture.h"

namespace quillo::ads {
namespace {

class StillAds : public testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        open("room0");
        ads::ads_show(app);
        ads::create_promotion_strip(app, 0, 957);
        frames(60);  // slid in, faded in
    }

    // Half a minute of still ads: the same ad and picture, in place, and nothing due meanwhile
    // but the strip's timer.
    void expect_still() {
        frame();
        const HouseAdBanner& banner = *engine.find<HouseAdBanner>();
        const PromotionStrip& strip = *engine.find<PromotionStrip>();
        const int ad = banner.current, picture = strip.frame;
        EXPECT_EQ(engine.frames_until_due(), strip.picture_timer.frames_left()) << "only the strip's timer is due";
        frames(60 * 30);
        EXPECT_EQ(banner.current, ad) << "the banner changed its ad";
        EXPECT_EQ(strip.frame, picture) << "the strip changed its picture";
        EXPECT_EQ(banner.y, 0);
        EXPECT_EQ(strip.opacity, 1);
    }
};

TEST_F(StillAds, PausedKeepTheirPicturesAndLeaveNothingDueButTheStripsTimer) {
    state.ads_paused = true;
    expect_still();
}

TEST_F(StillAds, UnderLessMotionKeepTheirPicturesAndLeaveNothingDueButTheStripsTimer) {
    platform.setup.reduced_motion = true;
    expect_still();
}

TEST_F(StillAds, MovingAdsAreDueAtTheBannersNextTurn) {
    const HouseAdBanner& banner = *engine.find<HouseAdBanner>();
    EXPECT_GT(engine.frames_until_due(), 1);
    EXPECT_LE(engine.frames_until_due(), engine::Engine::frames_for_ms(banner.rotation_period));
}

}  // namespace
}  // namespace quillo::ads
