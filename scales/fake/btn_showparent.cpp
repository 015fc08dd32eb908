#include "scales/fake/btn_showparent.h"

#include "engine/semantics.h"

#include "scales/fake/fake_steps.h"
#include "scales/fake/stored_values.h"
#include "shell/helpers.h"

namespace quillo::fake {
namespace {
constexpr char kNamePrefix[] = "btn_show";
}  // namespace

btn_showparent::btn_showparent(shell::App& a, int n) : Obj(a, kNamePrefix + std::to_string(n)) {
    set_sprite("spr_btn_show");
}

int btn_showparent::slot() const {
    // "btn_show3" gives '3' - '0' = 3; an ending outside the slot range falls back to slot 1. Only
    // one character is read, so slot numbers must stay single digits.
    const char last = name().back();
    return last >= '1' && last <= '0' + kSlotCount ? last - '0' : 1;
}

void btn_showparent::on_create() {
    if (!app.showcase_fake()) engine().destroy(*this);
}

void btn_showparent::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    const std::string& value = stored_slot(app.state, slot());
    st().weight_fake = value;
    // shown_amount keeps a minus sign, where stored_amount would give 0.
    st().weight = shown_amount(value);
}

void btn_showparent::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle style;
    style.font = platform::Font::large;
    style.halign = platform::HAlign::center;
    style.valign = platform::VAlign::middle;
    style.color = platform::colors::black;
    canvas.text(x, y, "Weight " + std::to_string(slot()), style);
}

void btn_showparent::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Weight " + std::to_string(slot()), bbox());
}

}  // namespace quillo::fake
