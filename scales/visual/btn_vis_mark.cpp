#include "scales/visual/btn_vis_mark.h"

#include "engine/semantics.h"

#include "scales/visual/visualob.h"
#include "shell/helpers.h"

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
// A mark without a row, such as Mark::none, gets the bottom button's name and picture.
const Variation& variation(Mark m) {
    for (const Variation& v : kVariations)
        if (v.mark == m) return v;
    return kVariations[0];
}
}  // namespace

btn_vis_mark::btn_vis_mark(shell::App& a, Mark m) : Obj(a, variation(m).name), mark(m) {
    set_sprite(variation(m).picture);
}

void btn_vis_mark::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    if (visualob* controller = engine().find<visualob>()) controller->select(mark);
}

void btn_vis_mark::on_step() {
    const visualob* controller = engine().find<visualob>();
    // Without a controller the button shows its unpressed frame.
    image_index = controller && controller->selected == static_cast<int>(mark) ? 1 : 0;
}

void btn_vis_mark::describe_semantics(engine::SemanticList& out) const {
    // Indexed by the mark's number, so the order must match the enum; the empty first entry stands
    // for Mark::none.
    static constexpr const char* kNames[] = {"", "Bottom mark", "Top mark", "Line mark"};
    auto& node = out.add(platform::Role::button, kNames[static_cast<int>(mark)], bbox());
    node.checked = -1;
}

}  // namespace quillo::visual
