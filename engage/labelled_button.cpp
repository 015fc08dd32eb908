/*
 * Draws a picture with a text in the middle and hands the same text and box to the semantics list,
 * so both agree.
 */
#include "engage/labelled_button.h"

#include "engine/semantics.h"

namespace quillo::engage {

LabelledButton::LabelledButton(shell::App& app, std::string_view name, std::string_view sprite_name,
                               std::string text)
    : Obj(app, name), label(std::move(text)) {
    set_sprite(sprite_name);
}

void LabelledButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    const engine::Box box = bbox();
    platform::TextStyle style;
    style.font = platform::Font::normal;
    style.halign = platform::HAlign::center;
    style.valign = platform::VAlign::middle;
    // The midpoint comes from the bounding box, not x and y, so the label does not depend on the
    // sprite's origin.
    canvas.text((box.left + box.right) / 2, (box.top + box.bottom) / 2, label, style);
}

void LabelledButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, label, bbox());
}

}  // namespace quillo::engage
