#include "scales/digital/button_label.h"

namespace quillo::digital {

void draw_button_label(platform::Canvas& canvas, const engine::Instance& button, std::string_view label) {
    platform::TextStyle style;
    style.font = platform::Font::large;
    style.halign = platform::HAlign::center;
    style.valign = platform::VAlign::middle;
    style.color = platform::colors::white;
    canvas.text(button.x, button.y, label, style);
}

}  // namespace quillo::digital
