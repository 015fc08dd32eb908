/*
 * Keeps a field's text in the object itself and draws it over the field picture, squeezed sideways
 * when it is too wide.
 */
#include "converter/page_field.h"

namespace quillo::converter {

page_field::page_field(shell::App& app, std::string_view name, std::string opening_value, int frame)
    : OwnValue{std::move(opening_value)}, txt_parent(app, name, own_value) {
    set_sprite("spr_convfield");
    image_index = frame;
}

void page_field::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    draw_self(canvas);
    const std::string text = shown();
    TextStyle style{Font::large, HAlign::left, VAlign::middle, platform::colors::black};
    // Narrowed rather than cut again, so a long value stays inside its field.
    const double room = text_limit_dx() - kTextDx;
    const double width = canvas.text_width(style.font, text);
    // With a limit of 168 the room is 168 + 135 = 303, so a text 606 wide is drawn at scale 0.5.
    if (width > room) style.xscale = room / width;
    canvas.text(x + kTextDx, y, text, style);
}

}  // namespace quillo::converter
