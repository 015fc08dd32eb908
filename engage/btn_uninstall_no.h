// The uninstall survey's No button; the back key presses it too. It answers the survey without a
// reason and goes on along the way out.
#pragma once

#include "shell/app.h"

namespace quillo::engage {

class btn_uninstall_no final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_uninstall_no(shell::App& app);

    void on_press() override;
    void on_back_key() override { on_press(); }
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::engage
