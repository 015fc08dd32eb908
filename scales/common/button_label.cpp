#include "scales/common/button_label.h"

namespace quillo::scales {

void draw_button_label(platform::Canvas& canvas, const engine::Instance& button, std::string_view label) {
    platform::TextStyle style;
    style.font = platform::Font::large;
    style.halign = platform::HAlign::center;
    style.valign = platform::VAlign::middle;
    style.color = platform::colors::white;
    // A button drawn smaller (the visual screen's bottom row) keeps its label inside it.
    style.xscale = button.xscale;
    style.yscale = button.yscale;
    canvas.text(button.x, button.y, label, style);
}

}  // namespace quillo::scales
