// The "Stabilisation" box of the Digital and Visual settings pages; the digital scale reads the
// setting, and the page's back button stores it.
#pragma once

#include "widgets/chk_parent.h"

namespace quillo::widgets {

class chk_stabilise final : public chk_parent {
public:
    explicit chk_stabilise(shell::App& app)
        : chk_parent(app, "chk_stabilise", "Stabilisation", 1, &shell::AppState::stabilize_on) {}
};

}  // namespace quillo::widgets
