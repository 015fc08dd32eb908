#include "engage/btn_privacypolicy.h"

#include "shell/helpers.h"

namespace quillo::engage {

btn_privacypolicy::btn_privacypolicy(shell::App& app)
    : LabelledButton(app, "btn_privacypolicy", "spr_btn_privacypolicy", "Privacy Policy") {}

void btn_privacypolicy::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(app.config.site + "/privacy.html", true);
}

}  // namespace quillo::engage
