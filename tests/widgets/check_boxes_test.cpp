// The check boxes: flipping their setting, their labels, and the New Theme box's own effects.
#include <gtest/gtest.h>

#include <vector>

#include "ads/promotion_strip.h"
#include "art/art_table.h"
#include "shell/profile.h"
#include "widget_fixture.h"
#include "widgets/check_box.h"

namespace quillo::widgets {
namespace {

class CheckBoxFixture : public testing::WidgetFixture {
protected:
    void SetUp() override { open_room(); }
    std::string stored(const char* key) {
        shell::Profile ini(store.platform);
        return ini.read_string("User", key, "(none)");
    }
    CheckBox& place_box(const char* key, double x, double y) {
        return engine.create<CheckBox>(x, y, app, setting(key));
    }
};

TEST_F(CheckBoxFixture, TwoTouchesBringABoxBack) {
    auto& box = place_box("stabilize_on", 300, 300);
    EXPECT_EQ(box.checked, 0);
    tap_on(box);
    EXPECT_EQ(box.checked, 1);
    EXPECT_EQ(state.stabilize_on, 1) << "the setting changes at once";
    tap_on(box);
    EXPECT_EQ(box.checked, 0);
    EXPECT_EQ(state.stabilize_on, 0);
    EXPECT_EQ(stored("stabilize_on"), "(none)") << "only leaving its page stores it";
    EXPECT_EQ(store.platform.sounds(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(CheckBoxFixture, ABoxCreatedWhileItsSettingIsOnShowsTicked) {
    state.disableads = 1;
    auto& box = place_box("disableads", 100, 300);
    EXPECT_EQ(box.checked, 1);
    frame();
    std::vector<int> drawn_frames;
    for (const auto& op : engine.canvas().ops())
        if (op.kind == platform::DrawOp::Kind::sprite && op.sprite == box.sprite) drawn_frames.push_back(op.frame);
    EXPECT_EQ(drawn_frames, std::vector<int>{1}) << "the box is drawn once, with its ticked picture";
}

TEST_F(CheckBoxFixture, LabelsStandOnTheirSide) {
    auto& right = place_box("disableads", 100, 300);
    auto& left = place_box("stabilize_on", 500, 400);
    frame();
    int found = 0;
    for (const auto& op : engine.canvas().ops()) {
        if (op.kind != platform::DrawOp::Kind::text) continue;
        if (op.text == "Disable Ads") {
            ++found;
            EXPECT_EQ(op.x, right.x + 60);
            EXPECT_EQ(op.style.halign, platform::HAlign::left);
        } else if (op.text == "Stabilisation") {
            ++found;
            EXPECT_EQ(op.x, left.x - 10);
            EXPECT_EQ(op.style.halign, platform::HAlign::right) << "it ends 10 pixels left of the box";
        }
        EXPECT_EQ(op.y, (op.text == "Disable Ads" ? right.y : left.y) + 5);
        EXPECT_EQ(op.style.color, platform::colors::black);
    }
    EXPECT_EQ(found, 2);
}

TEST_F(CheckBoxFixture, NewThemeBoxesMoveTogetherAndStoreAtOnce) {
    auto& strip = engine.create<ads::PlainPictureStrip>(0, 957, app);
    auto& first = place_box("newtheme", 700, 700);
    auto& second = place_box("newtheme", 1340, 700);
    tap_on(first);
    EXPECT_EQ(first.checked, 1);
    EXPECT_EQ(second.checked, 1) << "every New Theme box takes the new state";
    EXPECT_EQ(state.newtheme, 1);
    EXPECT_EQ(stored("newtheme"), "1");
    EXPECT_EQ(engine.backdrop, "bg_newtheme");
    EXPECT_EQ(strip.sprite, art::find("spr_placeholder_new"));

    engine.view.x = 1280;
    tap_on(second);
    EXPECT_EQ(first.checked, 0);
    EXPECT_EQ(second.checked, 0);
    EXPECT_EQ(stored("newtheme"), "0");
    EXPECT_EQ(engine.backdrop, "bg_classic");
    EXPECT_EQ(strip.sprite, art::find("spr_placeholder")) << "the strip goes back to its classic picture too";
}

TEST_F(CheckBoxFixture, RandomVariationsHideAndIgnoreTouchesOnAndroid) {
    for (platform::Os os : {platform::Os::android, platform::Os::windows}) {
        store.platform.setup.os = os;
        state.randomfake = 0;
        auto& box = place_box("randomfake", 500, 300);
        const bool android = os == platform::Os::android;
        EXPECT_EQ(box.visible, !android) << platform::os_name(os);
        tap_on(box);
        EXPECT_EQ(state.randomfake, android ? 0 : 1) << platform::os_name(os);
        engine.destroy(box);
        frame();
    }
}

}  // namespace
}  // namespace quillo::widgets
