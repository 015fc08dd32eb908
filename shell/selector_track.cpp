#include "shell/selector_track.h"

#include "shell/selector_knob.h"

#include "platform/canvas.h"

namespace quillo::shell {

selector_track::selector_track(App& a) : Obj(a, "SELECTOR_LINE") {
    set_sprite("spr_selector_line");
    depth = 10;  // under the knob
}

void selector_track::on_create() { image_index = app.variant().selector_line_frame; }

// Acts in every status: unlike the knob, the track does not wait for a procedure to end.
void selector_track::on_press() {
    selector_knob* knob = engine().find<selector_knob>();
    const double tx = engine().touch_x(), ty = engine().touch_y();
    if (!knob || knob->bbox().contains(tx, ty)) return;
    if (tx < x - 100) knob->x = knob->start_x - selector_knob::kRest;
    else if (tx > x + 100) knob->x = knob->start_x + selector_knob::kRest;
    else knob->x = knob->start_x;
    knob->snap();
}

}  // namespace quillo::shell

namespace quillo::shell {

// The three stops' names under the track; frame 0 (Android) names the fake scale a showcase.
void selector_track::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle label;
    label.font = platform::Font::small;
    label.halign = platform::HAlign::center;
    label.color = platform::colors::silver;
    const double y0 = y + 40;
    canvas.text(x - selector_knob::kRest, y0, "Visual", label);
    canvas.text(x, y0, "Digital", label);
    canvas.text(x + selector_knob::kRest, y0, image_index < 1 ? "Showcase" : "Fake", label);
}

}  // namespace quillo::shell
