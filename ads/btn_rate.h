// The rate page's rate button: opens the app's rate-and-share page. It stores nothing, so the
// rate dialog still asks on later ways out. It also draws the page's heading.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

class btn_rate final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_rate(shell::App& app);
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::ads
