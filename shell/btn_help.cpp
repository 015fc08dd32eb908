/*
 * A touch while the button is visible and the status idle gives feedback, hides the ads and moves
 * to the help room.
 */
#include "shell/btn_help.h"

#include "engine/semantics.h"

#include "shell/helpers.h"
#include "shell/rooms.h"
#include "shell/status.h"

namespace quillo::shell {

btn_help::btn_help(App& a) : Obj(a, "btn_help") { set_sprite("spr_btn_help"); }

void btn_help::on_press() {
    if (!visible || st().status != status::idle) return;
    button_feedback(app);
    // Stored before goto_room, so prevroom names the room being left.
    st().prevroom = engine().room();
    ads_hide(app);
    engine().goto_room(rooms::helproom);
}

void btn_help::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Help", bbox()).disabled = st().status != 0;
}

}  // namespace quillo::shell
