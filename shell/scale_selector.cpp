#include "shell/scale_selector.h"

#include <algorithm>

#include "engine/semantics.h"
#include "platform/canvas.h"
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

SelectorKnob::SelectorKnob(App& a, double sx) : Obj(a, "selector_knob"), start_x(sx) {
    set_sprite("spr_selector_knob");
}

void SelectorKnob::place_for(const std::string& scaletype) {
    const ScaleKind* kind = find_scale_kind(scaletype);
    x = start_x + (kind ? kind->selector_rest : 0) * kRest;
}

void SelectorKnob::snap() {
    AppState& s = st();
    const int rest = x < kLeftRestBelow ? -1 : x > kRightRestAbove ? 1 : 0;
    s.scaletype = std::string(scale_kind_at_rest(rest).name);
    place_for(s.scaletype);
    refresh_calibrated(app);
    Profile ini = app.settings.open();
    ini.write(settings::scaletype, s.scaletype);
}

void SelectorKnob::on_press() {
    if (st().status != status::idle) return;
    selected = true;
    hold_timer.set(kHoldFrames);
}

void SelectorKnob::on_step() {
    if (!selected || hold_timer.running()) return;
    x = std::clamp(engine().touch_x(), start_x - kRest, start_x + kRest);
}

// A held knob follows the touch point, which moves only with input.
int SelectorKnob::frames_until_step_changes() const { return engine::kNothingDue; }

void SelectorKnob::on_global_release() {
    if (!selected || hold_timer.running()) return;
    platform().feedback().play_sound("click");
    selected = false;
    snap();
}

bool SelectorKnob::on_focus_key(const platform::FocusInput& key, int) {
    using platform::FocusKey;
    if (key.key == FocusKey::activate || selected || st().status != status::idle) return true;
    const double side = key.key == FocusKey::right || key.key == FocusKey::up ? kRest : -kRest;
    const double to = std::clamp(x + side, start_x - kRest, start_x + kRest);
    if (to == x) return true;
    x = to;
    platform().feedback().play_sound("click");
    snap();
    return true;
}

void SelectorKnob::describe(engine::FieldSink& fields) const {
    fields.set("selected", engine::zero_one(selected));
    fields.set("start_x", start_x);
}

void SelectorKnob::describe_semantics(engine::SemanticList& out) const {
    auto& node = out.add(platform::Role::slider, "Scale type", bbox());
    node.level = x < start_x - kRest / 2 ? 0 : x > start_x + kRest / 2 ? 2 : 1;
    // Read as the stop's name under the track says it.
    node.value = selector_stop_name(node.level, app.variant().selector_line_frame);
    node.levels = 3;
    node.step = kRest;
    node.disabled = st().status != 0;
}

SelectorTrack::SelectorTrack(App& a) : Obj(a, "SELECTOR_LINE") {
    set_sprite("spr_selector_line");
    depth = 10;  // under the knob
}

void SelectorTrack::on_create() { image_index = app.variant().selector_line_frame; }

// Acts in every status: unlike the knob, the track does not wait for a procedure to end.
void SelectorTrack::on_press() {
    SelectorKnob* knob = engine().find<SelectorKnob>();
    const double tx = engine().touch_x(), ty = engine().touch_y();
    if (!knob || knob->bbox().contains(tx, ty)) return;
    if (tx < x - 100) knob->x = knob->start_x - SelectorKnob::kRest;
    else if (tx > x + 100) knob->x = knob->start_x + SelectorKnob::kRest;
    else knob->x = knob->start_x;
    knob->snap();
}

// Frame 0 (Android) names the fake scale a showcase.
std::string_view selector_stop_name(int stop, int track_frame) {
    return stop == 0 ? "Visual" : stop == 1 ? "Digital" : track_frame < 1 ? "Showcase" : "Fake";
}

// The three stops' names under the track.
void SelectorTrack::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle label;
    label.font = platform::Font::small;
    label.halign = platform::HAlign::center;
    label.color = platform::colors::silver;
    const double y0 = y + 40;
    for (int stop = 0; stop < 3; ++stop) canvas.text(x + (stop - 1) * SelectorKnob::kRest, y0, selector_stop_name(stop, image_index), label);
}

}  // namespace quillo::shell
