// The "Allow random variations" box of the Fake settings page. A showcase scale never varies,
// so on Android the box hides itself (and, hidden, ignores touches).
#pragma once

#include "widgets/chk_parent.h"

namespace quillo::widgets {

class chk_randomfake final : public chk_parent {
public:
    explicit chk_randomfake(shell::App& app)
        : chk_parent(app, "chk_randomfake", "Allow random variations", 1, &shell::AppState::randomfake) {}

    void on_create() override {
        chk_parent::on_create();
        if (app.variant().hides_random_box) visible = false;
    }
};

}  // namespace quillo::widgets
