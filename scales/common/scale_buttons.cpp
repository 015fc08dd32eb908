#include "scales/common/scale_buttons.h"

#include "engine/semantics.h"
#include "shell/display_units.h"
#include "shell/helpers.h"
#include "shell/roles.h"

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

TareButton::TareButton(shell::App& a) : Obj(a, "btn_tare") { set_sprite("spr_btn_tare"); }

void TareButton::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    if (shell::ScreenTare* screen = engine().find<shell::ScreenTare>()) screen->tare();
}

void TareButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    draw_button_label(canvas, *this, "TARE");
}

void TareButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Tare", bbox()).disabled = st().status != 0;
}

UnitsButton::UnitsButton(shell::App& a) : Obj(a, "btn_units") { set_sprite("spr_btn_units"); }

void UnitsButton::on_create() {
    // A running visual calibration owns the screen's buttons.
    if (engine().exists<shell::VisualCalibrationMark>()) visible = false;
}

void UnitsButton::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    st().units = std::string(shell::next_unit(st().units));
}

void UnitsButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    draw_button_label(canvas, *this, "UNITS");
}

void UnitsButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Units", bbox()).value = st().units;
}

}  // namespace quillo::scales
