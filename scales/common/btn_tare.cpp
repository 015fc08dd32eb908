#include "scales/common/btn_tare.h"

#include "engine/semantics.h"

#include "scales/common/button_label.h"
#include "shell/helpers.h"
#include "shell/roles.h"

namespace quillo::scales {

btn_tare::btn_tare(shell::App& a) : Obj(a, "btn_tare") { set_sprite("spr_btn_tare"); }

void btn_tare::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    if (shell::ScreenTare* screen = engine().find<shell::ScreenTare>()) screen->tare();
}

void btn_tare::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    draw_button_label(canvas, *this, "TARE");
}

void btn_tare::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Tare", bbox()).disabled = st().status != 0;
}

}  // namespace quillo::scales
