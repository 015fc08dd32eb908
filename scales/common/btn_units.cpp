#include "scales/common/btn_units.h"

#include "engine/semantics.h"

#include "scales/common/button_label.h"
#include "shell/display_units.h"
#include "shell/helpers.h"
#include "shell/roles.h"

namespace quillo::scales {

btn_units::btn_units(shell::App& a) : Obj(a, "btn_units") { set_sprite("spr_btn_units"); }

void btn_units::on_create() {
    // A running visual calibration owns the screen's buttons.
    if (engine().exists<shell::VisualCalibrationMark>()) visible = false;
}

void btn_units::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    st().units = std::string(shell::next_unit(st().units));
}

void btn_units::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    draw_button_label(canvas, *this, "UNITS");
}

void btn_units::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Units", bbox()).value = st().units;
}

}  // namespace quillo::scales
