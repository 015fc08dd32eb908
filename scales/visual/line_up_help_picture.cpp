#include "scales/visual/line_up_help_picture.h"

namespace quillo::visual {

LineUpHelpPicture::LineUpHelpPicture(shell::App& a) : Obj(a, "vis_win_help") {
    set_sprite("spr_vis_win_help");
    depth = 20;
}

void LineUpHelpPicture::on_create() {
    // The help for holding the device against the apparatus: a camera scale needs none.
    if (app.variant().photo == shell::SystemVariant::Photo::camera) engine().destroy(*this);
}

}  // namespace quillo::visual
