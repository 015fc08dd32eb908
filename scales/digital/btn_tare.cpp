/*
 * Hands a press to the screen's own ScreenTare if there is one, and otherwise starts a timed tare
 * on the scalesroom readout.
 */
#include "scales/digital/btn_tare.h"

#include "engine/semantics.h"

#include "scales/digital/button_label.h"
#include "scales/digital/scalesob.h"
#include "shell/helpers.h"
#include "shell/roles.h"
#include "shell/rooms.h"
#include "shell/status.h"

namespace quillo::digital {

btn_tare::btn_tare(shell::App& a) : Obj(a, "btn_tare") { set_sprite("spr_btn_tare"); }

void btn_tare::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    // This comes before the room check, so a screen with its own tare works in any room and leaves
    // the status and timer below untouched.
    if (shell::ScreenTare* own = engine().find<shell::ScreenTare>()) {
        own->tare();
        return;
    }
    if (engine().room() != shell::rooms::scalesroom) return;
    scalesob* readout = engine().find<scalesob>();
    if (!readout) return;
    // No status check: a press during a tare starts the 3 seconds again.
    st().status = shell::status::taring;
    // The timer is set on the readout, not on this button, so its end is reported there.
    readout->set_timer(scalesob::kTareTimer, engine::seconds_to_frames(scalesob::kTareSeconds));
    st().stabilized = 0;
}

void btn_tare::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    draw_button_label(canvas, *this, "TARE");
}

void btn_tare::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Tare", bbox()).disabled = st().status != 0;
}

}  // namespace quillo::digital
