// Calibrations that cannot give a usable factor, on both scales that calibrate: each keeps the
// factor it would have replaced, in the state and in Profile.ini, and says why ("Calibration
// Unsuccessful", or that the digital scale saw no tilt change); the ones that can still
// calibrate as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "ads/promotion_strip.h"
#include "scales/digital/calibrate_button.h"
#include "scales/digital/digital.h"
#include "scales/visual/calibration_visual.h"
#include "shell/profile.h"
#include "support/app_stage.h"

namespace quillo {
namespace {

constexpr double kOldFactor = 500;

enum class Scale { digital, visual };

struct CalibrationCase {
    const char* what;
    Scale scale;
    std::string calweight;
    // Digital: the tilt reading with the weight on (the neutral one is 0.30). Visual: the marks.
    double loaded_tilt = 0;
    visual::VisualMarks marks{};
    double expected_factor = kOldFactor;  // kOldFactor: the calibration kept the old one
    bool unsuccessful = true;
    // The message that says why it failed.
    std::string failure = "Calibration Unsuccessful";
};

constexpr const char* kNoTiltChange = "No tilt change was seen! Please calibrate again with the weight on the phone.";

// First view: span 200, line 100 above the bottom point; the second view's marks vary.
visual::VisualMarks views(double top2, double line2, double base2, double line = 500) {
    return {400, line, 600, top2, line2, base2};
}

std::vector<CalibrationCase> cases() {
    const visual::VisualMarks ten_pixels = views(400, 510, 600);  // raw 10
    return {
        {"digital weight 0", Scale::digital, "0", 0.42},
        {"digital weight abc", Scale::digital, "abc", 0.42},
        {"digital weight empty", Scale::digital, "", 0.42},
        // Tilt changes are counted in rounded steps: this is no change, from which no factor
        // follows (never a huge one).
        {"digital rounding-zero change", Scale::digital, "6000", 0.30000000000000004, {}, kOldFactor, true, kNoTiltChange},
        {"digital no change", Scale::digital, "6000", 0.30, {}, kOldFactor, true, kNoTiltChange},
        {"digital falling tilt", Scale::digital, "6000", 0.18, {}, 500, false},
        {"digital ordinary", Scale::digital, "6000", 0.42, {}, 500, false},
        {"visual weight 0", Scale::visual, "0", 0, ten_pixels},
        {"visual weight abc", Scale::visual, "abc", 0, ten_pixels},
        {"visual weight empty", Scale::visual, "", 0, ten_pixels},
        // Spans 200 and 228 (s = 1.14), shifts 114 and 100: 114 - 100 x 1.14 is 0.
        {"visual rounding-zero shift", Scale::visual, "6000", 0, views(372, 500, 600, 486)},
        {"visual rising beam", Scale::visual, "6000", 0, views(400, 490, 600)},
        {"visual ordinary", Scale::visual, "6000", 0, ten_pixels, 600, false},
    };
}

class CalibrationOutcome : public ::testing::TestWithParam<CalibrationCase> {
protected:
    testing_support::AppStage stage;
    platform::headless::HeadlessPlatform& platform = stage.store.platform;

    void SetUp() override {
        stage.host.register_rooms();
        stage.engine.register_room("buttons", [this](engine::Engine& e) {
            digital::create_room0_buttons(stage.app);
            e.create<ads::PlainPictureStrip>(0, 957, stage.app);
        });
        shell::Profile(platform).write(shell::settings::calfactor, kOldFactor);
        shell::Profile(platform).write(shell::settings::calibrated_visual, kOldFactor);
        stage.state.calfactor = kOldFactor;
        stage.state.calibrated_visual = kOldFactor;
        stage.state.calibrated = 1;
        stage.state.calweight = GetParam().calweight;
        stage.state.scaletype = GetParam().scale == Scale::digital ? "Digital" : "Visual";
        stage.engine.start("buttons");
    }

    void calibrate_digital(double loaded_tilt) {
        platform.set_tilt(0.30);
        const digital::CalibrateButton* button = stage.engine.find<digital::CalibrateButton>();
        ASSERT_TRUE(button);
        stage.tap(button->x, button->y);
        stage.frames(engine::seconds_to_frames(9.5) + 1);
        ASSERT_EQ(stage.state.status, 2);
        platform.set_tilt(loaded_tilt);
        stage.frames(engine::seconds_to_frames(14.5) + 1);
        ASSERT_EQ(stage.state.status, 0);
    }
};

TEST_P(CalibrationOutcome, KeepsTheOldFactorUnlessTheNewOneIsUsable) {
    const CalibrationCase& c = GetParam();
    const shell::RealSetting& key = c.scale == Scale::digital ? shell::settings::calfactor
                                                              : shell::settings::calibrated_visual;
    const double& factor = c.scale == Scale::digital ? stage.state.calfactor : stage.state.calibrated_visual;
    const std::optional<std::string> file_before = platform.storage().read_file("Profile.ini");
    if (c.scale == Scale::digital) {
        calibrate_digital(c.loaded_tilt);
    } else {
        visual::finish_visual_calibration(stage.app, c.marks, true);
        stage.frame();
    }
    EXPECT_DOUBLE_EQ(factor, c.expected_factor) << c.what;
    EXPECT_DOUBLE_EQ(shell::Profile(platform).read(key), c.expected_factor) << c.what;
    EXPECT_TRUE(stage.state.calibrated) << c.what << ": the scale stays usable";
    if (c.failure == kNoTiltChange) {
        EXPECT_EQ(platform.storage().read_file("Profile.ini"), file_before) << c.what << ": nothing is stored";
    }
    std::vector<std::string> messages;
    for (const auto& d : platform.open_dialogs()) messages.push_back(d.text);
    const bool said_why = std::find(messages.begin(), messages.end(), c.failure) != messages.end();
    EXPECT_EQ(said_why, c.unsuccessful) << c.what;
    if (c.scale == Scale::visual) {
        const bool said_completed =
            std::find(messages.begin(), messages.end(), "Calibration Completed!") != messages.end();
        EXPECT_EQ(said_completed, !c.unsuccessful) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationOutcome, ::testing::ValuesIn(cases()),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace quillo
