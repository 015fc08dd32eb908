#include "shell/selector_knob.h"

#include <algorithm>

#include "shell/calibrated.h"
#include "shell/profile.h"

namespace quillo::shell {
namespace {
// Positions on the 640-wide main page, fixed whatever the knob's start.
constexpr double kVisualBelow = 220;
constexpr double kFakeAbove = 420;
}  // namespace

selector_knob::selector_knob(App& a, double sx) : Obj(a, "selector_knob"), start_x(sx) {
    set_sprite("spr_selector_knob");
}

void selector_knob::place_for(const std::string& scaletype) {
    if (scaletype == "Visual") x = start_x - kRest;
    else if (scaletype == "Fake") x = start_x + kRest;
    else x = start_x;
}

void selector_knob::snap() {
    AppState& s = st();
    if (x < kVisualBelow) s.scaletype = "Visual";
    else if (x > kFakeAbove) s.scaletype = "Fake";
    else s.scaletype = "Digital";
    place_for(s.scaletype);
    refresh_calibrated(app);
    Profile ini(platform());
    ini.write(settings::scaletype, s.scaletype);
}

void selector_knob::on_press() {
    if (st().status != 0) return;
    selected = 1;
    set_timer(0, kHoldFrames);
}

void selector_knob::on_step() {
    if (selected != 1 || holding()) return;
    x = std::clamp(engine().touch_x(), start_x - kRest, start_x + kRest);
}

void selector_knob::on_global_release() {
    if (selected != 1 || holding()) return;
    platform().play_sound("click");
    selected = 0;
    snap();
}

void selector_knob::on_user(int n) {
    if (n == 0) snap();
}

void selector_knob::describe(engine::FieldSink& fields) const {
    fields.set("selected", selected);
    fields.set("start_x", start_x);
}

}  // namespace quillo::shell
