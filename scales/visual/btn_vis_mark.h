// The three mark buttons on visualroom. Each picks the mark that touches move, and shows its
// pressed frame while its mark is the one picked:
//
//   | Variation | btn_visbottom             | btn_vis_settop         | btn_vis_line              |
//   |-----------|---------------------------|------------------------|---------------------------|
//   | picks     | the bottom reference (1)  | the top reference (2)  | centre / weighted line (3)|
//   | picture   | spr_btn_visbottom         | spr_btn_vis_settop     | spr_btn_vis_line          |
#pragma once

#include "scales/visual/mark_rules.h"
#include "shell/app.h"

namespace quillo::visual {

class btn_vis_mark final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    btn_vis_mark(shell::App& app, Mark mark);

    void on_press() override;
    void on_step() override;

    const Mark mark;
};

}  // namespace quillo::visual
