// The visual screen's small buttons, measured with the app's own fonts: at every step each
// label stays inside its button, and the record button covers no mark where the marks start.
#include <gtest/gtest.h>

#include <string>

#include "assembly/host.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "scales/visual/visual_scale_controller.h"
#include "shell/rooms.h"
#include "support/temp_folder.h"

namespace quillo::visual {
namespace {

struct VisualScreen : ::testing::Test {
    testing_support::TempFolder folder;
    const platform::TextMetrics& metrics = platform::sdl::shared_text_metrics();
    platform::headless::HeadlessPlatform platform{folder.path().string(), metrics};
    assembly::Host host{platform};
    engine::Engine& engine = host.engine();

    void SetUp() override {
        platform.setup.os = platform::Os::windows;
        host.state().calibrated_visual = 600;
        host.register_rooms();
        engine.start(shell::rooms::visualroom);
        frame();
    }
    void frame() {
        host.frame();
    }
    const engine::Instance* find(const std::string& name) const {
        for (const auto& p : engine.instances())
            if (p->name() == name) return p.get();
        return nullptr;
    }
};

TEST_F(VisualScreen, LabelsStayInsideTheirButtonsAtEveryStep) {
    struct Label {
        const char* text;
        const char* button;
    };
    const Label labels[] = {{"TARE", "btn_tare"}, {"UNITS", "btn_units"}, {"RECORD", "btn_record"}};
    for (int status : {0, 1, 2, 3}) {
        // The step is set directly instead of pressing through the screen, so each one is measured
        // alone.
        host.state().status = status;
        host.state().weight = 6000;
        frame();
        for (const Label& l : labels) {
            const engine::Instance* button = find(l.button);
            ASSERT_NE(button, nullptr) << l.button;
            for (const auto& op : engine.canvas().ops()) {
                if (op.kind != platform::DrawOp::Kind::text || op.text != l.text) continue;
                // The metrics give the unscaled size, so the drawing scale is multiplied in. The
                // checks below take op.x and op.y as the text's centre and allow half the size to
                // each side.
                const double w = metrics.line_width(op.style.font, op.text) * op.style.xscale;
                const double h = metrics.line_height(op.style.font) * op.style.yscale;
                const auto box = button->bbox();
                EXPECT_GE(op.x - w / 2, box.left) << l.text << " at step " << status;
                EXPECT_LE(op.x + w / 2, box.right) << l.text << " at step " << status;
                EXPECT_GE(op.y - h / 2, box.top) << l.text << " at step " << status;
                EXPECT_LE(op.y + h / 2, box.bottom) << l.text << " at step " << status;
            }
        }
    }
}

TEST_F(VisualScreen, TheRecordButtonCoversNoMarkWhereItStarts) {
    const engine::Instance* record = find("btn_record");
    const engine::Instance* rotate = find("btn_rotate");
    ASSERT_TRUE(record && rotate);
    const auto box = record->bbox();
    constexpr double kMarkHalfHeight = 12;  // the line-up marks' pictures
    const double mid = engine.room_height() / 2;
    for (double opening : {mid - 100, mid, mid + 100}) {
        // The button has to lie wholly above or wholly below the mark: for an opening of 500 it
        // must end before 488 or begin after 512.
        const bool clear = box.bottom < opening - kMarkHalfHeight || box.top > opening + kMarkHalfHeight;
        EXPECT_TRUE(clear) << "record " << box.top << ".." << box.bottom << " against the mark at " << opening;
    }
    EXPECT_GE(box.top, rotate->bbox().bottom) << "and it stays clear of Rotate above it";
}

TEST_F(VisualScreen, TheReadingStaysInsideThePanelHoweverLong) {
    constexpr double kPanelInside = 560 - 2 * 20;  // the panel, less a margin each side
    host.state().units = "Milligrams";
    host.state().decimals = "3";
    VisualScaleController* controller = engine.find<VisualScaleController>();
    ASSERT_TRUE(controller);
    controller->has_reading = true;
    host.state().status = 3;
    for (double weight : {6000.0, 12345678901.0, 123456789012345.0, 1e300}) {
        host.state().weight = weight;
        frame();
        bool drawn = false;
        for (const auto& op : engine.canvas().ops()) {
            if (op.kind != platform::DrawOp::Kind::text || op.y != 135) continue;
            drawn = true;
            const double w = metrics.line_width(op.style.font, op.text) * op.style.xscale;
            EXPECT_LE(w, kPanelInside) << "\"" << op.text << "\" at scale " << op.style.xscale;
            EXPECT_GE(op.style.xscale, 0.5) << op.text;
        }
        EXPECT_TRUE(drawn) << weight;
    }
}

}  // namespace
}  // namespace quillo::visual
