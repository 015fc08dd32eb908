// The look the scale buttons share: the label drawn over the button's picture.
#pragma once

#include <string_view>

#include "engine/instance.h"
#include "platform/canvas.h"

namespace quillo::scales {

// The label in white, centred on the button's place, at the button's own scale.
void draw_button_label(platform::Canvas& canvas, const engine::Instance& button, std::string_view label);

}  // namespace quillo::scales
