#include "scales/fake/btn_tare_fake.h"

#include "engine/semantics.h"

#include "scales/common/common.h"
#include "scales/fake/fake_steps.h"
#include "scales/fake/fakescalesob.h"

namespace quillo::fake {

btn_tare_fake::btn_tare_fake(shell::App& a) : Obj(a, "btn_tare_fake") { set_sprite("spr_btn_tare_fake"); }

void btn_tare_fake::on_create() {
    if (app.showcase_fake()) engine().destroy(*this);
}

void btn_tare_fake::on_press() {
    if (!visible) return;
    fakescalesob* scale = engine().find<fakescalesob>();
    if (!scale) return;
    // With the origin at (300, 700), a touch at (280, 720) lies left and below, which picks slot
    // 3.
    scale->corner_touched(corner_slot(engine().touch_x(), engine().touch_y(), x, y));
}

void btn_tare_fake::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    scales::draw_button_label(canvas, *this, "TARE");
}

void btn_tare_fake::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Tare", bbox());
}

}  // namespace quillo::fake
