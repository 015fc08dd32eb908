#include "scales/digital/calibration_digital.h"

#include "scales/digital/btn_calibrate.h"
#include "scales/digital/btn_start.h"
#include "scales/digital/promotional_lines.h"
#include "shell/status.h"

namespace quillo::digital {

void calibration_digital(shell::App& app, btn_calibrate& button) {
    // Only Android keeps its banner up while calibrating.
    if (!app.variant().banner_stays_while_calibrating) shell::ads_hide(app);
    app.state.calibration_message = std::string(promotional_line(app.random));
    app.state.status = shell::status::calibration_neutral;
    if (btn_start* start = app.engine.find<btn_start>()) start->show_readiness();  // stops on frame 0
    app.platform.feedback().play_sound("beep");
    app.state.caltimeleft = btn_calibrate::kNeutralSeconds;
    button.starttime = app.platform.clock().now_ms();
}

}  // namespace quillo::digital
