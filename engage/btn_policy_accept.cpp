#include "engage/btn_policy_accept.h"

#include "shell/helpers.h"
#include "shell/interstitial.h"
#include "shell/profile.h"
#include "shell/rooms.h"

namespace quillo::engage {

btn_policy_accept::btn_policy_accept(shell::App& app)
    : LabelledButton(app, "btn_policy_accept", "spr_btn_policy_accept", "Accept") {}

void btn_policy_accept::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    // Only the file changes: the main screen reads the answer back each time it opens.
    {
        shell::Profile ini = app.settings.open();
        ini.write(shell::settings::firstrunhelp, "shown");
    }
    if (st().prevroom == shell::rooms::bigbannerroom) {
        shell::open_interstitial(app, shell::AfterInterstitial::main_screen());
        return;
    }
    shell::ads_show(app);
    slide.start(128, shell::pages::kHelpPage);
}

void btn_policy_accept::describe(engine::FieldSink& fields) const { slide.describe(fields); }

}  // namespace quillo::engage
