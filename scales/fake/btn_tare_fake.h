// The prank scale's tare button: it looks like any tare button, but the corner it is touched in
// (around its origin) secretly picks which stored value the scale will show. A showcase scale
// has none: the button removes itself.
#pragma once

#include "shell/app.h"

namespace quillo::fake {

class btn_tare_fake final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_tare_fake(shell::App& app);

    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::fake
