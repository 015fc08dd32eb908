// The full-screen button of the scale screens: shows the second page (the large readout) at once.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

class FullScreenButton final : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit FullScreenButton(App& app);
    void on_press() override;
};

}  // namespace quillo::shell
