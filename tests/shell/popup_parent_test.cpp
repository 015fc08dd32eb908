// The pop-ups' shared rules: the pulse between 0.97 and 1.03 and what counts as a refusal.
#include "shell/popup_parent.h"

#include <gtest/gtest.h>

#include "support/app_stage.h"

namespace quillo::shell {
namespace {

class test_popup final : public popup_parent {
public:
    explicit test_popup(App& app) : popup_parent(app, "test_popup", "spr_ratemedialog") {}
};

class PopupRules : public ::testing::Test, protected testing_support::AppStage {
protected:
    void SetUp() override {
        engine.register_room("stage", [](engine::Engine&) {});
        engine.start("stage");
        popup = &engine.create<test_popup>(320, 568, app);
    }
    test_popup* popup = nullptr;
};

TEST_F(PopupRules, OpeningSetsThePopupStatusAndItsEndGivesItBack) {
    EXPECT_EQ(state.status, popup_parent::kPopupStatus);
    // Taken with its screen, as when the screen changes in the frame it opened.
    engine.register_room("next", [](engine::Engine&) {});
    engine.goto_room("next");
    frame();
    EXPECT_EQ(engine.find<test_popup>(), nullptr);
    EXPECT_EQ(state.status, 0) << "no pop-up is open any more";
}

TEST_F(PopupRules, ThePulseTurnsAtItsEnds) {
    double lowest = 2, highest = 0;
    for (int i = 0; i < 300; ++i) {
        frame();
        lowest = std::min(lowest, popup->xscale);
        highest = std::max(highest, popup->xscale);
    }
    EXPECT_DOUBLE_EQ(lowest, 0.97);
    EXPECT_DOUBLE_EQ(highest, 1.03);
}

TEST_F(PopupRules, OutsideOrTheTopRightCornerRefuses) {
    struct Case {
        double dx, dy;  // from the point it was placed at
        bool refuses;
    } cases[] = {
        {0, 0, false},       // its middle
        {230, -300, true},   // the corner
        {200, -300, false},  // exactly 200 right is not beyond
        {230, -283, false},  // exactly 283 above is not beyond
        {-230, -300, false}, // the top-left corner is the dialog
        {0, 400, true},      // below it
        {300, 0, true},      // right of it
    };
    for (const Case& c : cases) {
        press(popup->x + c.dx, popup->y + c.dy);
        EXPECT_EQ(popup->touch_refuses(), c.refuses) << "at " << c.dx << ", " << c.dy;
        release(popup->x + c.dx, popup->y + c.dy);
    }
}

}  // namespace
}  // namespace quillo::shell
