#include "shell/SELECTOR_LINE.h"

#include "shell/selector_knob.h"

namespace quillo::shell {

SELECTOR_LINE::SELECTOR_LINE(App& a) : Obj(a, "SELECTOR_LINE") {
    set_sprite("spr_selector_line");
    depth = 10;  // under the knob
}

void SELECTOR_LINE::on_create() { image_index = app.android() ? 0 : 1; }

// Acts in every status: unlike the knob, the track does not wait for a procedure to end.
void SELECTOR_LINE::on_press() {
    selector_knob* knob = engine().find<selector_knob>();
    const double tx = engine().touch_x(), ty = engine().touch_y();
    if (!knob || knob->bbox().contains(tx, ty)) return;
    if (tx < x - 100) knob->x = knob->start_x - selector_knob::kRest;
    else if (tx > x + 100) knob->x = knob->start_x + selector_knob::kRest;
    else knob->x = knob->start_x;
    knob->on_user(0);
}

}  // namespace quillo::shell
