// The feedback of the converter's Convert and Swap buttons: the 38 ms vibration (on Android)
// and the click sound.
#pragma once

#include "shell/app.h"

namespace quillo::converter {

inline constexpr int kPageButtonVibrationMs = 38;

void page_button_feedback(shell::App& app);

}  // namespace quillo::converter
