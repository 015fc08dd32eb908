#include "shell/selector_knob.h"

#include "engine/semantics.h"

#include <algorithm>

#include "shell/calibrated.h"
#include "shell/profile.h"
#include "shell/scale_kinds.h"
#include "shell/status.h"

namespace quillo::shell {
namespace {
// Positions on the 640-wide main page, fixed whatever the knob's start.
constexpr double kLeftRestBelow = 220;
constexpr double kRightRestAbove = 420;
}  // namespace

selector_knob::selector_knob(App& a, double sx) : Obj(a, "selector_knob"), start_x(sx) {
    set_sprite("spr_selector_knob");
}

void selector_knob::place_for(const std::string& scaletype) {
    const ScaleKind* kind = find_scale_kind(scaletype);
    x = start_x + (kind ? kind->selector_rest : 0) * kRest;
}

void selector_knob::snap() {
    AppState& s = st();
    // With a start of 320 the rests are 120, 320 and 520, and the thresholds lie midway: 219 gives
    // -1, while exactly 220 or 420 gives 0.
    const int rest = x < kLeftRestBelow ? -1 : x > kRightRestAbove ? 1 : 0;
    s.scaletype = std::string(scale_kind_at_rest(rest).name);
    place_for(s.scaletype);
    refresh_calibrated(app);
    // The file is stored when `ini` goes out of scope.
    Profile ini = app.settings.open();
    ini.write(settings::scaletype, s.scaletype);
}

void selector_knob::on_press() {
    if (st().status != status::idle) return;
    selected = true;
    hold_timer.set(kHoldFrames);
}

void selector_knob::on_step() {
    if (!selected || hold_timer.running()) return;
    x = std::clamp(engine().touch_x(), start_x - kRest, start_x + kRest);
}

void selector_knob::on_global_release() {
    if (!selected || hold_timer.running()) return;
    platform().feedback().play_sound("click");
    selected = false;
    snap();
}

void selector_knob::describe(engine::FieldSink& fields) const {
    fields.set("selected", engine::zero_one(selected));
    fields.set("start_x", start_x);
}

void selector_knob::describe_semantics(engine::SemanticList& out) const {
    auto& node = out.add(platform::Role::slider, "Scale type", bbox());
    node.value = st().scaletype;
    // During a drag the level follows x, while the value above stays the type in the state until
    // the snap.
    node.level = x < start_x - kRest / 2 ? 0 : x > start_x + kRest / 2 ? 2 : 1;
    node.levels = 3;
    node.step = kRest;
    node.disabled = st().status != 0;
}

}  // namespace quillo::shell
