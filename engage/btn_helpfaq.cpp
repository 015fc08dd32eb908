#include "engage/btn_helpfaq.h"

#include "shell/helpers.h"

namespace quillo::engage {

btn_helpfaq::btn_helpfaq(shell::App& app) : LabelledButton(app, "btn_helpfaq", "spr_btn_helpfaq", "Help & FAQ") {}

void btn_helpfaq::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(app.config.site + "/mobileapps/quillo-scales-app-help/", true);
}

}  // namespace quillo::engage
