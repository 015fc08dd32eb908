// A digital calibration on the bench screen: the question on the first one, the two phases
// and their timing, the promotional line, the factor and what reaches the settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digital_screen.h"
#include "scales/digital/calibrate_button.h"
#include "scales/digital/promotional_lines.h"
#include "scales/digital/start_button.h"
#include "shell/profile.h"

namespace quillo::digital {
namespace {

class Calibration : public testing::DigitalScreen {
protected:
    void SetUp() override {
        platform.set_tilt(0.30);
        engine.start("buttons");
        button = engine.find<CalibrateButton>();
        start = engine.find<StartButton>();
        placeholder = engine.find_named("placeholder");
        ASSERT_TRUE(button && start && placeholder);
    }
    void press_calibrate() {
        press(*button);
        frames(1);
    }
    CalibrateButton* button = nullptr;
    StartButton* start = nullptr;
    engine::Instance* placeholder = nullptr;
};

TEST_F(Calibration, TheFirstOneAsksAboutTheVideoAndYesOnlyOpensIt) {
    press_calibrate();
    ASSERT_EQ(platform.open_dialogs().size(), 1u);
    EXPECT_EQ(platform.open_dialogs()[0].text, "Do you want to watch the video demonstration first? (Recommended!)");
    answer_dialog(true);
    frames(1);
    ASSERT_EQ(platform.opened().size(), 1u);
    EXPECT_EQ(platform.opened()[0].url, config.server + "/php/getlink.php?pr=Quillo_Videos&ind=1");
    EXPECT_EQ(state.status, 0);
    EXPECT_FALSE(button->msg.pending()) << "the answer's handle is forgotten";
}

TEST_F(Calibration, TwoTimedPhasesGiveTheFactorAndStoreIt) {
    platform::Random expected_lines = random;  // the lines the calibration will pick, in order
    press_calibrate();
    answer_dialog(false);
    frames(1);
    const double began = platform.clock().now_ms();
    EXPECT_EQ(state.status, 1);
    EXPECT_EQ(state.caltimeleft, 10);
    EXPECT_EQ(button->starttime, began);
    EXPECT_EQ(state.calibration_message, promotional_line(expected_lines));
    EXPECT_EQ(start->image_speed, 0);

    // Phase 1 ends once the rounded seconds reach 10: at 9.5 s.
    frames(engine::seconds_to_frames(9.5) - 1);
    EXPECT_EQ(state.status, 1);
    platform.set_tilt(0.30);
    frames(1);
    EXPECT_EQ(state.status, 2);
    EXPECT_EQ(state.caltimeleft, 15);
    EXPECT_EQ(button->centre, 0.30);
    EXPECT_EQ(button->starttime, platform.clock().now_ms());
    EXPECT_TRUE(placeholder->visible);
    EXPECT_EQ(state.calibration_message, promotional_line(expected_lines));
    EXPECT_EQ(button->message_timer.frames_left(), 360);

    platform.set_tilt(0.42);  // the weight goes on: 12 steps
    seconds(6);
    EXPECT_EQ(state.calibration_message, promotional_line(expected_lines)) << "timer 5 picks once more";
    frames(engine::seconds_to_frames(14.5 - 6) - 1);
    EXPECT_EQ(state.status, 2);
    frames(2);  // 14.5 s: the clock's binary milliseconds may put the end one frame later
    EXPECT_EQ(state.status, 0);
    EXPECT_EQ(state.calfactor, 500);
    EXPECT_TRUE(state.calibrated);
    EXPECT_FALSE(placeholder->visible);
    EXPECT_EQ(start->image_speed, 0.1);
    EXPECT_EQ(platform.sounds(), (std::vector<std::string>{"click", "beep", "beep", "beep"}));
    shell::Profile ini(platform);
    EXPECT_EQ(ini.read_string("User", "calweight", ""), "6000");
    EXPECT_EQ(ini.read_real("User", "calfactor", 0), 500);
}

TEST_F(Calibration, ALaterOneStartsAtOnceAndNoTiltChangeKeepsTheFactorAndStoresNothing) {
    state.calfactor = 250;
    state.calibrated = 1;
    press_calibrate();
    EXPECT_TRUE(platform.open_dialogs().empty());
    EXPECT_EQ(state.status, 1);
    seconds(9.5 + 14.5);
    EXPECT_EQ(state.status, 0);
    EXPECT_EQ(state.calfactor, 250);
    EXPECT_EQ(state.calibrated, 1);
    EXPECT_EQ(start->image_speed, 0.1) << "the scale is still ready";
    ASSERT_EQ(platform.open_dialogs().size(), 1u);
    EXPECT_EQ(platform.open_dialogs()[0].text,
              "No tilt change was seen! Please calibrate again with the weight on the phone.");
    EXPECT_FALSE(platform.storage().file_exists("Profile.ini")) << "nothing is stored";
}

TEST_F(Calibration, ACalibrationWeightThatReadsAsZeroKeepsTheOldFactor) {
    state.calfactor = 250;
    state.calweight = "abc";
    press_calibrate();
    platform.set_tilt(0.42);
    seconds(9.5);
    platform.set_tilt(0.54);
    seconds(14.5);
    EXPECT_EQ(state.status, 0);
    EXPECT_EQ(state.calfactor, 250);
    EXPECT_TRUE(state.calibrated) << "the old factor still calibrates the scale";
    ASSERT_FALSE(platform.open_dialogs().empty());
    EXPECT_EQ(platform.open_dialogs().back().text, "Calibration Unsuccessful");
}

TEST_F(Calibration, TouchesAreIgnoredWhileBusyOrOffTheMainPage) {
    state.calfactor = 250;
    state.status = 6;
    press_calibrate();
    EXPECT_EQ(state.status, 6);
    state.status = 0;
    // press() subtracts the view's offset, so the touch still aims at the button's place in the
    // room. The refusal comes from the page in view, not from a missed button.
    engine.view.x = 640;
    press_calibrate();
    EXPECT_EQ(state.status, 0);
    EXPECT_TRUE(platform.sounds().empty());
    engine.view.x = 0;
    state.scaletype = "Fake";
    press_calibrate();
    EXPECT_EQ(state.status, 0) << "the fake scale needs no calibration";
}

struct StartCase {
    std::string scaletype;
    bool calibrated;
    std::string afteradsgoto;  // empty: refused with the message
};

TEST_F(Calibration, StartOpensTheReadyScaleThroughTheInterstitial) {
    const std::vector<StartCase> cases = {
        {"Digital", true, "scalesroom"}, {"Visual", true, "visualroom"}, {"Fake", false, "fakeroom"},
        {"Digital", false, ""},           {"Visual", false, ""},
    };
    for (const auto& c : cases) {
        state.scaletype = c.scaletype;
        state.calibrated = c.calibrated;
        state.afteradsgoto = {};
        engine.start("buttons");
        start = engine.find<StartButton>();
        press(*start);
        frames(1);
        const std::string expected_room = c.afteradsgoto.empty() ? "buttons" : "bigbannerroom";
        EXPECT_EQ(state.afteradsgoto.screen, c.afteradsgoto) << c.scaletype << " calibrated " << c.calibrated;
        EXPECT_EQ(engine.room(), expected_room) << c.scaletype << " calibrated " << c.calibrated;
        if (c.afteradsgoto.empty()) {
            ASSERT_EQ(platform.open_dialogs().size(), 1u);
            EXPECT_EQ(platform.open_dialogs()[0].text, "Please calibrate the digital scales first!");
            answer_dialog(true);
            frames(1);
            EXPECT_FALSE(start->msg.pending());
        }
    }
}

TEST_F(Calibration, TheStartButtonAnimatesOnlyWhenReady) {
    state.calibrated = false;
    frames(1);
    EXPECT_EQ(start->image_speed, 0);
    state.calibrated = true;
    frames(1);
    EXPECT_EQ(start->image_speed, 0.1);
    state.status = 6;
    state.calibrated = false;
    frames(1);
    EXPECT_EQ(start->image_speed, 0.1) << "a pop-up leaves the animation as it is";
}

}  // namespace
}  // namespace quillo::digital
