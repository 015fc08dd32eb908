#include "scales/digital/calibration_digital.h"

#include "scales/digital/btn_calibrate.h"
#include "scales/digital/promotional_lines.h"
#include "shell/screens.h"

namespace quillo::digital {

void calibration_digital(shell::App& app, btn_calibrate& button) {
    // Android keeps its banner; elsewhere it would cover the countdown.
    if (!app.android()) ads::ads_hide(app);
    app.state.calibration_message = std::string(promotional_line(app.random));
    app.state.status = 1;  // also stops the start button's animation (btn_start::show_readiness)
    app.platform.play_sound("beep");
    app.state.caltimeleft = 10;
    button.starttime = app.platform.now_ms();
}

}  // namespace quillo::digital
