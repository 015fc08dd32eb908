// The share and social buttons: each its vibration and its page, and nothing stored.
#include "engage/share_button.h"

#include <gtest/gtest.h>

#include "engage/engage.h"
#include "support/app_stage.h"

namespace quillo::engage {
namespace {

class ShareButtons : public ::testing::Test, protected testing_support::AppStage {
protected:
    void SetUp() override {
        store.platform.setup.os = platform::Os::android;
        // The builder runs when the room starts, so the system is set and the room registered
        // before start is called. It makes all the buttons at once, and the test picks each out by
        // its kind.
        engine.register_room("stage", [this](engine::Engine&) { create_share_buttons(app, 320, 840); });
        engine.start("stage");
    }
};

TEST_F(ShareButtons, EachOpensItsPageInANewWindowAfterItsVibration) {
    struct Case {
        ShareButton::Kind kind;
        int vibration_ms;
        std::string page;
    } cases[] = {
        {ShareButton::Kind::share, 60, config.site + config.rate_share_page},
        {ShareButton::Kind::twitter, 60, config.twitter},
        {ShareButton::Kind::twitter_vml, 38, config.tiktok},
        {ShareButton::Kind::facebook, 38, config.facebook},
    };
    for (const Case& c : cases) {
        ShareButton* button = nullptr;
        engine.for_each<ShareButton>([&](ShareButton& b) { if (b.kind == c.kind) button = &b; });
        ASSERT_NE(button, nullptr);
        const auto pages = store.platform.opened().size();
        tap(button->x, button->y);
        ASSERT_EQ(store.platform.opened().size(), pages + 1) << button->name();
        EXPECT_EQ(store.platform.opened().back().url, c.page) << button->name();
        EXPECT_TRUE(store.platform.opened().back().new_window) << button->name();
        EXPECT_EQ(store.platform.vibrations().back(), c.vibration_ms) << button->name();
    }
    EXPECT_FALSE(store.platform.storage().file_exists("Profile.ini")) << "sharing stores nothing";
}

}  // namespace
}  // namespace quillo::engage
