// The "New Theme" box, one on each settings page. Unlike the other settings it is stored at
// once, every New Theme box follows it, and the screen's backdrop (and the promotion strip's
// picture) switch to the chosen theme straight away.
#pragma once

#include "widgets/chk_parent.h"

namespace quillo::widgets {

class chk_newtheme final : public chk_parent {
public:
    explicit chk_newtheme(shell::App& app)
        : chk_parent(app, "chk_newtheme", "New Theme", kLabelRight, &shell::AppState::newtheme) {}

protected:
    void toggled() override;
};

}  // namespace quillo::widgets
