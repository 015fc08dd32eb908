#include "scales/visual/visual_buttons.h"

#include "engine/semantics.h"
#include "scales/visual/photo_backdrop.h"
#include "scales/visual/visual_scale_controller.h"
#include "shell/helpers.h"
#include "shell/profile.h"
#include "shell/setting_numbers.h"

namespace quillo::visual {

namespace {
struct Variation {
    Mark mark;
    const char* name;
    const char* picture;
};
constexpr Variation kVariations[] = {
    {Mark::bottom, "btn_visbottom", "spr_btn_visbottom"},
    {Mark::top, "btn_vis_settop", "spr_btn_vis_settop"},
    {Mark::line, "btn_vis_line", "spr_btn_vis_line"},
};
const Variation& variation(Mark m) {
    for (const Variation& v : kVariations)
        if (v.mark == m) return v;
    return kVariations[0];
}
}  // namespace

MarkButton::MarkButton(shell::App& a, Mark m) : Obj(a, variation(m).name), mark(m) {
    set_sprite(variation(m).picture);
}

void MarkButton::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    if (VisualScaleController* controller = engine().find<VisualScaleController>()) controller->select(mark);
}

void MarkButton::on_step() {
    const VisualScaleController* controller = engine().find<VisualScaleController>();
    image_index = controller && controller->selected == static_cast<int>(mark) ? 1 : 0;
}

void MarkButton::describe_semantics(engine::SemanticList& out) const {
    static constexpr const char* kNames[] = {"", "Bottom mark", "Top mark", "Line mark"};
    auto& node = out.add(platform::Role::button, kNames[static_cast<int>(mark)], bbox());
    node.checked = -1;
    node.arrows = true;
}

// Up and Down pick its mark and move it, a pixel at a time as a tap does, or ten with Shift.
bool MarkButton::on_focus_key(const platform::FocusInput& key, int) {
    using platform::FocusKey;
    if (key.key != FocusKey::up && key.key != FocusKey::down) return false;
    VisualScaleController* controller = engine().find<VisualScaleController>();
    if (!controller) return true;
    controller->select(mark);
    const double step = key.shift ? kShiftStep : 1;
    controller->nudge(mark, key.key == FocusKey::up ? -step : step);
    return true;
}

RotateButton::RotateButton(shell::App& a) : Obj(a, "btn_rotate") { set_sprite("spr_btn_rotate"); }

void RotateButton::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    st().visual_angle = shell::quarter_turn(st().visual_angle + 90);
    app.settings.write(shell::settings::visual_angle, st().visual_angle);
    const PhotoBackdrop* holder = engine().find<PhotoBackdrop>();
    if (holder && !holder->has_photo())
        if (VisualScaleController* controller = engine().find<VisualScaleController>()) controller->load_photo();
}

void RotateButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Rotate", bbox());
}

}  // namespace quillo::visual
