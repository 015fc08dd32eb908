#include "shell/full_screen_button.h"

#include "engine/semantics.h"
#include "shell/rooms.h"

#include "shell/helpers.h"
#include "shell/status.h"

namespace quillo::shell {

FullScreenButton::FullScreenButton(App& a) : Obj(a, "btn_fullscreen") { set_sprite("spr_btn_fullscreen"); }

void FullScreenButton::on_press() {
    if (!visible || st().status != status::idle) return;
    button_feedback(app);
    if (engine().view.x == pages::kScalePage) engine().view.x = pages::kFullScreenPage;
}

void FullScreenButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Full screen", bbox());
}

}  // namespace quillo::shell
