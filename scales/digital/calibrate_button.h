// The calibrate button of the main page, which runs the digital scale's calibration, and the
// calibration's first phase.
#pragma once

#include "shell/app.h"
#include "shell/roles.h"

namespace quillo::digital {

// The calibrate button on the main page of room0. For the digital scale it runs the whole
// calibration: the video question on the first one, then the two timed phases (neutral
// position, calibration weight) counted down here, and the factor at the end.
//
// For the main screen's status panel, while st.status is 1 or 2 (a phase runs):
//   seconds left = st.caltimeleft - (platform.clock().now_ms() - starttime) / 1000, rounded,
// with the button found as the shell's CalibrationClock, and st.calibration_message as the line
// beneath.
class CalibrateButton final : public shell::Obj, public shell::CalibrationClock {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit CalibrateButton(shell::App& app);

    void on_press() override;
    void on_step() override;
    int frames_until_step_changes() const override;
    void on_destroy() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;
    double phase_started_ms() const override { return starttime; }

    double starttime = 0;  // run-clock ms at which the running phase began
    double centre = 0;     // the neutral tilt reading, taken at the end of phase 1
    engine::Request msg;  // the open video question
    // Renews the promotional line once in phase 2.
    engine::Timer message_timer{*this, 5, [this] { renew_message(); }};

    static constexpr double kNeutralSeconds = 10, kWeightSeconds = 15;  // the two phases

private:
    // The answer to the video question: the demonstration, or the calibration at once.
    void take_video_answer(bool watch);
    void end_neutral_phase();
    void end_weight_phase();
    void renew_message();
    // What every end of the weight phase does once the factor is settled: the banner, the start
    // button's look, the beep and the picture strip.
    void end_calibration();
};

// The start of a digital calibration on the main screen: phase 1 (neutral position, 10 s)
// begins, timed from the calibrate button's starttime.
void calibration_digital(shell::App& app, CalibrateButton& button);

}  // namespace quillo::digital
