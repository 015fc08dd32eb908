// The rotate button on visualroom: turns the shown photo a further quarter turn counter-
// clockwise, stores the angle at once (it holds for later photos too), and while no photo is
// loaded tries the photo-load step again, for a photo the camera saved late.
#pragma once

#include "shell/app.h"

namespace quillo::visual {

class btn_rotate final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_rotate(shell::App& app);

    void on_press() override;
};

}  // namespace quillo::visual
