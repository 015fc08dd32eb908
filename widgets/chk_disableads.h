// The "Disable Ads" box of the Digital and Visual settings pages; the banner and the
// interstitial read the setting themselves, and the page's back button stores it.
#pragma once

#include "widgets/chk_parent.h"

namespace quillo::widgets {

class chk_disableads final : public chk_parent {
public:
    explicit chk_disableads(shell::App& app)
        : chk_parent(app, "chk_disableads", "Disable Ads", kLabelRight, &shell::AppState::disableads) {}
};

}  // namespace quillo::widgets
