#include "scales/visual/line_up_help_picture.h"

#include "engine/semantics.h"

namespace quillo::visual {

LineUpHelpPicture::LineUpHelpPicture(shell::App& a) : Obj(a, "vis_win_help") {
    set_sprite("spr_vis_win_help");
    depth = 20;
}

void LineUpHelpPicture::on_create() {
    // The help for holding the device against the apparatus: a camera scale needs none.
    if (app.variant().photo == shell::SystemVariant::Photo::camera) engine().destroy(*this);
}

// The words on the picture.
void LineUpHelpPicture::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::text, "Hold the device against the balance, pick a mark and drag it onto the beam", bbox());
}

}  // namespace quillo::visual
