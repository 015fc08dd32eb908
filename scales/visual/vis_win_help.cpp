#include "scales/visual/vis_win_help.h"

namespace quillo::visual {

vis_win_help::vis_win_help(shell::App& a) : Obj(a, "vis_win_help") {
    set_sprite("spr_vis_win_help");
    depth = 20;
}

void vis_win_help::on_create() {
    // The help for holding the device against the apparatus: a camera scale needs none.
    if (app.variant().photo == shell::SystemVariant::Photo::camera) engine().destroy(*this);
}

}  // namespace quillo::visual
