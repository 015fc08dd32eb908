// The main page's help button: opens the help screen, remembering where to come back to.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

class btn_help final : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_help(App& app);
    void on_press() override;
};

}  // namespace quillo::shell
