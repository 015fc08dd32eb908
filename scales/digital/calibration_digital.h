// The start of a digital calibration on the main screen: phase 1 (neutral position, 10 s)
// begins, timed from the calibrate button's starttime.
#pragma once

#include "shell/app.h"

namespace quillo::digital {

class btn_calibrate;

void calibration_digital(shell::App& app, btn_calibrate& button);

}  // namespace quillo::digital
