// The look the digital scale's buttons share: the label drawn over the button's picture, and
// the short vibration of the scale screens' buttons.
#pragma once

#include <string_view>

#include "engine/instance.h"
#include "platform/canvas.h"

namespace quillo::digital {

// The scale screens' tare and units buttons vibrate shorter than the app's other buttons.
inline constexpr int kScaleButtonVibrationMs = 38;

// The label in white, centred on the button's place.
void draw_button_label(platform::Canvas& canvas, const engine::Instance& button, std::string_view label);

}  // namespace quillo::digital
