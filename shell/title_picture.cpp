#include "shell/title_picture.h"

#include "shell/helpers.h"

namespace quillo::shell {

title_picture::title_picture(App& a, std::string_view name, std::string_view sprite_name, double full_scale)
    : Obj(a, name), full_scale_(full_scale) {
    set_sprite(sprite_name);
    xscale = 0.1;
}

void title_picture::on_step() {
    if (xscale < full_scale_) xscale += 0.02;
}

// Only the feel of a button: nothing opens.
void title_picture::on_press() {
    if (visible) button_feedback(app);
}

void title_picture::describe(engine::FieldSink& fields) const { fields.set("xscale", xscale); }

}  // namespace quillo::shell
