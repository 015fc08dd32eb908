// The readout on its screen: zero at entry, weighing from it, the tare's timing against the
// frame order, the panel's lines and type rule, and the full-screen page.
#include "scales/digital/digital_readout.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "apps/quillo-sim/json_fields.h"
#include "digital_screen.h"
#include "scales/common/common.h"
#include "support/visual_calibrate_mark.h"

namespace quillo::digital {
namespace {

using scales::TareButton;
using scales::UnitsButton;

class ScalesRoom : public testing::DigitalScreen {
protected:
    // The scale opens with the phone at tilt 0.40, calibrated at 500 mg a step.
    void open(double tilt = 0.40) {
        state.calfactor = 500;
        platform.set_tilt(tilt);
        engine.start("scalesroom");
        readout = engine.find<DigitalReadout>();
        ASSERT_NE(readout, nullptr);
    }
    void press_tare() { press(*engine.find<TareButton>()); }
    DigitalReadout* readout = nullptr;
};

TEST_F(ScalesRoom, EntryTakesTheZeroAndClearsTheReading) {
    state.weight = 123;
    state.stabilized = true;
    open(0.40);
    EXPECT_EQ(readout->centre, 0.40);
    EXPECT_EQ(state.weight, 0);
    EXPECT_FALSE(state.stabilized);
    EXPECT_EQ(readout->st_count, 0);
    EXPECT_EQ(engine.backdrop, "bg_classic");
    nlohmann::json fields;
    sim::JsonFields sink(fields);
    readout->describe(sink);
    EXPECT_EQ(fields, (nlohmann::json{{"centre", 0.40}, {"st_count", 0}}));
}

TEST_F(ScalesRoom, WeighsTheTiltChangeFromTheZeroEitherWay) {
    open(0.40);
    platform.set_tilt(0.52);
    frames(1);
    EXPECT_EQ(state.weight, 6000);
    EXPECT_NE(text_op("6.00"), nullptr);
    platform.set_tilt(0.28);
    frames(1);
    EXPECT_EQ(state.weight, 6000) << "tilting the other way reads the same";
}

TEST_F(ScalesRoom, TheTareCompletesBeforeThatFramesStep) {
    open(0.40);
    platform.set_tilt(0.52);
    frames(1);
    press_tare();
    frames(1);
    EXPECT_EQ(state.status, 1);
    EXPECT_EQ(readout->tare_timer.frames_left(), 180);
    platform.set_tilt(0.60);  // the phone is moved while the tare runs
    frames(179);
    EXPECT_EQ(state.status, 1) << "the tare lasts 3 seconds";
    EXPECT_EQ(state.weight, 6000) << "the reading stays while taring";
    EXPECT_NE(text_op("TARING"), nullptr);
    EXPECT_NE(text_op("Please Wait.."), nullptr);
    frames(1);
    EXPECT_EQ(state.status, 0);
    EXPECT_EQ(readout->centre, 0.60);
    EXPECT_EQ(state.weight, 0);
    EXPECT_NE(text_op("0.00"), nullptr) << "the frame that completes the tare already shows the new zero";
    platform.set_tilt(0.52);
    frames(1);
    EXPECT_EQ(state.weight, 4000) << "8 steps from the new zero";
}

TEST_F(ScalesRoom, ASecondTarePressStartsTheThreeSecondsAgain) {
    open();
    press_tare();
    frames(1);
    frames(59);
    press_tare();
    frames(1);
    frames(179);
    EXPECT_EQ(state.status, 1) << "2.98 s after the second press";
    frames(1);
    EXPECT_EQ(state.status, 0) << "3 s after the second press";
}

TEST_F(ScalesRoom, WithStabilisationATaredZeroShowsAsHeld) {
    state.stabilize_on = 1;
    open();
    press_tare();
    frames(1);
    EXPECT_FALSE(state.stabilized) << "a tare frees the reading";
    frames(180);
    EXPECT_TRUE(state.stabilized);
    EXPECT_NE(text_op("[Stabilized Weight]"), nullptr);
    EXPECT_EQ(text_op("(Stabilization Off!)"), nullptr);
}

TEST_F(ScalesRoom, ThePanelLines) {
    open();
    frames(1);
    for (const char* line :
         {"0.00", "Units: Grams - Sensitivity: 1200 (MG shift)", "(Stabilization Off!)", "Quillo Digital Scales"})
        EXPECT_NE(text_op(line), nullptr) << "expected the panel line \"" << line << "\"";
    EXPECT_EQ(text_op("[Stabilized Weight]"), nullptr);
    const platform::DrawOp* with_decimals = text_op("0.00");
    ASSERT_NE(with_decimals, nullptr);
    const platform::DrawOp two_decimals = *with_decimals;
    state.decimals = "";
    state.stabilize_on = 1;
    frames(1);
    EXPECT_EQ(text_op("0.00"), nullptr);
    const platform::DrawOp* whole = text_op("0");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->style.font, two_decimals.style.font) << "the reading itself, without its decimals";
    EXPECT_EQ(whole->x, two_decimals.x);
    EXPECT_EQ(whole->y, two_decimals.y);
    EXPECT_EQ(text_op("(Stabilization Off!)"), nullptr) << "stabilisation on, reading not held: no line";
}

struct ShiftCase {
    std::string units, sensitivity, calweight, line;
};

TEST_F(ScalesRoom, TheShiftLineShowsTheThresholdInTheDefaultNumberForm) {
    open();
    const std::vector<ShiftCase> cases = {
        {"Grams", "20", "6000", "Units: Grams - Sensitivity: 1200 (MG shift)"},
        {"Kilos", "abc", "2500", "Units: Grams - Sensitivity: 0 (MG shift)"},
        {"Ounce", "15", "2500", "Units: Ounce - Sensitivity: 375 (MG shift)"},
        {"Grams", "1", "250", "Units: Grams - Sensitivity: 2.50 (MG shift)"},
        {"Grams", "70", "350", "Units: Grams - Sensitivity: 245 (MG shift)"},  // a whole 245 mg
        {"Pounds", "70", "90", "Units: Pounds - Sensitivity: 63 (MG shift)"},
    };
    for (const auto& c : cases) {
        state.units = c.units;
        state.sensitivity = c.sensitivity;
        state.calweight = c.calweight;
        frames(1);
        std::string drawn = "(none)";
        for (const auto& op : engine.canvas().ops())
            if (op.kind == platform::DrawOp::Kind::text && op.text.rfind("Units: ", 0) == 0) drawn = op.text;
        EXPECT_EQ(drawn, c.line) << "sensitivity \"" << c.sensitivity << "\", calweight \"" << c.calweight << "\"";
    }
}

TEST_F(ScalesRoom, AReadingWiderThan320PixelsUsesTheSmallerType) {
    state.units = "Milligrams";
    state.decimals = "3";
    state.sensitivity = "0";
    open(0.40);
    platform.set_tilt(0.52);
    frames(1);  // "6000.000": 8 characters, 320 pixels here
    const platform::DrawOp* wide_enough = text_op("6000.000");
    ASSERT_NE(wide_enough, nullptr);
    EXPECT_EQ(wide_enough->style.font, platform::Font::readout);
    const double large_y = wide_enough->y;
    platform.set_tilt(1.60);
    frames(1);  // "60000.000": 360 pixels
    const platform::DrawOp* too_wide = text_op("60000.000");
    ASSERT_NE(too_wide, nullptr);
    EXPECT_EQ(too_wide->style.font, platform::Font::readout_small);
    EXPECT_EQ(too_wide->y, large_y + 5);
}

TEST_F(ScalesRoom, TheFullScreenPageTurnsTheReadingOnItsSide) {
    open(0.40);
    platform.set_tilt(0.52);
    frames(1);
    for (const auto& op : engine.canvas().ops())
        EXPECT_FALSE(op.kind == platform::DrawOp::Kind::text && op.style.angle != 0)
            << "nothing turned while the scale page is in view, found \"" << op.text << "\"";
    engine.view.x = 640;
    frames(1);
    const auto* reading = text_op("6.00");
    const auto* unit = text_op("Grams");
    ASSERT_NE(reading, nullptr);
    ASSERT_NE(unit, nullptr);
    // The panel's "6.00" comes first; the turned one is drawn after it.
    const platform::DrawOp* turned = nullptr;
    for (const auto& op : engine.canvas().ops())
        if (op.kind == platform::DrawOp::Kind::text && op.text == "6.00" && op.style.angle == 90) turned = &op;
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->x, 840);
    EXPECT_EQ(turned->style.xscale, 2.5);
    EXPECT_EQ(turned->style.color, platform::colors::black);
    EXPECT_EQ(unit->x, 960);
    EXPECT_EQ(unit->y, turned->y);
    EXPECT_EQ(unit->style.angle, 90);
    EXPECT_EQ(unit->style.xscale, 1.5);
    press_tare();
    frames(1);
    EXPECT_NE(text_op("TARING !"), nullptr);
    EXPECT_EQ(text_op("Grams"), nullptr);
}

TEST_F(ScalesRoom, TheScaleButtonsGiveTheShortVibration) {
    open();
    press_tare();
    press(*engine.find<UnitsButton>());
    frames(1);
    EXPECT_EQ(platform.vibrations(), (std::vector<int>{38, 38}));
    EXPECT_EQ(platform.sounds(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(ScalesRoom, TheUnitsButtonCyclesWithoutSaving) {
    open();
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        press(*engine.find<UnitsButton>());
        frames(1);
        seen.push_back(state.units);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Milligrams", "Ounce", "Pounds", "Grams"}));
    EXPECT_FALSE(platform.storage().file_exists("Profile.ini")) << "a unit chosen here is not stored";
}

TEST_F(ScalesRoom, TheUnitsButtonHidesWhileAVisualCalibrationRuns) {
    engine.register_room("visual-calibrating", [this](engine::Engine& e) {
        e.create<testing_support::visual_calibrate_mark>(0, 0, e);
        e.create<UnitsButton>(460, 760, app);
    });
    engine.start("visual-calibrating");
    UnitsButton* units = engine.find<UnitsButton>();
    ASSERT_NE(units, nullptr);
    EXPECT_FALSE(units->visible);
    press(*units);
    frames(1);
    EXPECT_EQ(state.units, "Grams") << "an invisible button ignores touches";
}

}  // namespace
}  // namespace quillo::digital
