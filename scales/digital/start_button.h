// The start button on the main page of room0: opens the selected scale (through the
// interstitial screen) when it is ready, and by its animation shows whether it is.
#pragma once

#include "shell/app.h"
#include "shell/roles.h"

namespace quillo::digital {

class StartButton final : public shell::Obj, public shell::CalibratedLook {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit StartButton(shell::App& app);

    void on_room_start() override { show_readiness(); }
    void on_press() override;
    void on_step() override { show_readiness(); }
    // Its look follows the state; the animation is the runtime's to count.
    int frames_until_step_changes() const override { return engine::kNothingDue; }
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

    // Runs the animation (0.1 image frames per frame) while the selected scale is calibrated and
    // the main screen is idle; stands on the first frame while it is not ready or a calibration
    // runs; leaves it as it is while a pop-up is open.
    void show_readiness();
    // Animates while calibrated, stands still while not, whatever the screen is doing.
    void show_calibrated(bool calibrated) override;

    engine::Request msg;  // the open "calibrate first" message

private:
    void refuse();
};

}  // namespace quillo::digital
