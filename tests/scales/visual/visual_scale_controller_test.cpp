// The visual controller's result when the first view has no reference span: the formula has no
// value there, so the readout shows the unit and no number (never "nan" or "inf"), and the last
// weight stays as it was.
#include "scales/visual/visual_scale_controller.h"

#include <gtest/gtest.h>

#include "shell/rooms.h"
#include "support/app_stage.h"

namespace quillo::visual {
namespace {

TEST(VisualResult, AFirstViewWithoutSpanShowsNoReading) {
    testing_support::AppStage stage;
    stage.store.platform.setup.os = platform::Os::windows;
    stage.state.calibrated_visual = 600;
    stage.state.weight = 1234;
    stage.host.register_rooms();
    stage.engine.start(shell::rooms::visualroom);
    VisualScaleController* controller = stage.engine.find<VisualScaleController>();
    ASSERT_TRUE(controller);
    controller->marks = {500, 500, 500, 450, 500, 550};
    stage.state.status = 2;
    controller->look = VisualScaleController::Look::ok;
    controller->on_press();
    stage.frame();
    EXPECT_EQ(stage.state.status, 3);
    EXPECT_FALSE(controller->has_reading);
    EXPECT_EQ(stage.state.weight, 1234);
    bool unit_shown = false;
    for (const auto& op : stage.engine.canvas().ops()) {
        if (op.kind != platform::DrawOp::Kind::text) continue;
        EXPECT_EQ(op.text.find("nan"), std::string::npos) << op.text;
        EXPECT_EQ(op.text.find("inf"), std::string::npos) << op.text;
        EXPECT_NE(op.text, "1.23") << "the last weight is not this measurement's";
        unit_shown = unit_shown || op.text == "Grams";
    }
    EXPECT_TRUE(unit_shown);
}

}  // namespace
}  // namespace quillo::visual
