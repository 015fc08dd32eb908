// The visual scale screen's own buttons: the three mark buttons and rotate.
#pragma once

#include "scales/visual/mark_rules.h"
#include "shell/app.h"

namespace quillo::visual {

// The three mark buttons on visualroom. Each picks the mark that touches move, and shows its
// pressed frame while its mark is the one picked:
//
//   | Variation | btn_visbottom             | btn_vis_settop         | btn_vis_line              |
//   |-----------|---------------------------|------------------------|---------------------------|
//   | picks     | the bottom reference (1)  | the top reference (2)  | centre / weighted line (3)|
//   | picture   | spr_btn_visbottom         | spr_btn_vis_settop     | spr_btn_vis_line          |
class MarkButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    MarkButton(shell::App& app, Mark mark);

    void on_press() override;
    void on_step() override;
    bool on_focus_key(const platform::FocusInput& key, int node) override;

    const Mark mark;
    static constexpr double kShiftStep = 10;  // pixels a Shift+arrow moves its mark
};

// The rotate button on visualroom: turns the shown photo a further quarter turn counter-
// clockwise, stores the angle at once (it holds for later photos too), and while no photo is
// loaded tries the photo-load step again, for a photo the camera saved late.
class RotateButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit RotateButton(shell::App& app);

    void on_press() override;
};

}  // namespace quillo::visual
