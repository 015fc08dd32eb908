// The full-screen button of the scale screens: shows the second page (the large readout) at once.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

class btn_fullscreen final : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_fullscreen(App& app);
    void on_press() override;
};

}  // namespace quillo::shell
