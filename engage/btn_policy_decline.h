// The consent page's decline button: the app ends at once and nothing is stored, so the
// consent page comes back on the next start.
#pragma once

#include "engage/labelled_button.h"

namespace quillo::engage {

class btn_policy_decline final : public LabelledButton {
public:
    explicit btn_policy_decline(shell::App& app);
    void on_press() override;
};

}  // namespace quillo::engage
