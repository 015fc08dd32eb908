#include "scales/fake/fake_scale_buttons.h"

#include <algorithm>

#include "engine/semantics.h"
#include "scales/common/common.h"
#include "scales/fake/fake_readout.h"
#include "scales/fake/fake_steps.h"
#include "scales/fake/stored_values.h"
#include "shell/helpers.h"

namespace quillo::fake {

namespace {
constexpr char kNamePrefix[] = "btn_show";
}  // namespace

PrankTareButton::PrankTareButton(shell::App& a) : Obj(a, "btn_tare_fake") { set_sprite("spr_btn_tare_fake"); }

void PrankTareButton::on_create() {
    if (app.showcase_fake()) engine().destroy(*this);
}

void PrankTareButton::on_press() {
    if (!visible) return;
    FakeReadout* scale = engine().find<FakeReadout>();
    if (!scale) return;
    scale->corner_touched(corner_slot(engine().touch_x(), engine().touch_y(), x, y));
}

void PrankTareButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    scales::draw_button_label(canvas, *this, "TARE");
}

// One control for each slot, on the corner a finger would touch for it, so the keyboard and a
// screen reader reach all four stored values.
void PrankTareButton::describe_semantics(engine::SemanticList& out) const {
    static constexpr const char* kSlotNames[kSlotCount] = {"Tare 1 (top left)", "Tare 2 (top right)",
                                                           "Tare 3 (bottom left)", "Tare 4 (bottom right)"};
    const engine::Box b = bbox();
    const double mx = std::clamp(x, b.left, b.right), my = std::clamp(y, b.top, b.bottom);
    const engine::Box corners[kSlotCount] = {{b.left, b.top, mx, my}, {mx, b.top, b.right, my},
                                             {b.left, my, mx, b.bottom}, {mx, my, b.right, b.bottom}};
    for (int i = 0; i < kSlotCount; ++i) out.add(platform::Role::button, kSlotNames[i], corners[i]);
}

bool PrankTareButton::on_focus_key(const platform::FocusInput& key, int node) {
    if (key.key != platform::FocusKey::activate) return false;
    FakeReadout* scale = engine().find<FakeReadout>();
    if (scale && node >= 0 && node < kSlotCount) scale->corner_touched(node + 1);
    return true;
}

ShowButton::ShowButton(shell::App& a, int n) : Obj(a, kNamePrefix + std::to_string(n)) {
    set_sprite("spr_btn_show");
}

int ShowButton::slot() const {
    const char last = name().back();
    return last >= '1' && last <= '0' + kSlotCount ? last - '0' : 1;
}

void ShowButton::on_create() {
    if (!app.showcase_fake()) engine().destroy(*this);
}

void ShowButton::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    const std::string& value = stored_slot(app.state, slot());
    st().weight_fake = value;
    st().weight = shown_amount(value);
}

void ShowButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle style;
    style.font = platform::Font::large;
    style.halign = platform::HAlign::center;
    style.valign = platform::VAlign::middle;
    style.color = platform::colors::black;
    canvas.text(x, y, "Weight " + std::to_string(slot()), style);
}

void ShowButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Weight " + std::to_string(slot()), bbox());
}

}  // namespace quillo::fake
