#include "engage/btn_policy_decline.h"

#include "shell/helpers.h"

namespace quillo::engage {

btn_policy_decline::btn_policy_decline(shell::App& app)
    : LabelledButton(app, "btn_policy_decline", "spr_btn_policy_decline", "Decline") {}

void btn_policy_decline::on_press() {
    if (!visible) return;
    // No feedback: the app is gone before it could be felt.
    shell::end_application(app);
}

}  // namespace quillo::engage
