#include "scales/visual/btn_rotate.h"

#include "engine/semantics.h"

#include "scales/visual/visual_back.h"
#include "scales/visual/visualob.h"
#include "shell/helpers.h"
#include "shell/profile.h"
#include "shell/setting_numbers.h"

namespace quillo::visual {

btn_rotate::btn_rotate(shell::App& a) : Obj(a, "btn_rotate") { set_sprite("spr_btn_rotate"); }

void btn_rotate::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    st().visual_angle = shell::quarter_turn(st().visual_angle + 90);
    app.settings.write(shell::settings::visual_angle, st().visual_angle);
    const visual_back* holder = engine().find<visual_back>();
    if (holder && !holder->has_photo())
        if (visualob* controller = engine().find<visualob>()) controller->load_photo();
}

void btn_rotate::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Rotate", bbox());
}

}  // namespace quillo::visual
