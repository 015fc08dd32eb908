#include "ads/rate_dialog.h"

#include "shell/helpers.h"
#include "shell/interstitial.h"
#include "shell/profile.h"
#include "shell/rooms.h"

namespace quillo::ads {

RateDialog::RateDialog(shell::App& a) : Popup(a, "ratemedialog", "spr_ratemedialog") {}

void RateDialog::on_create() {
    Popup::on_create();
    // Rated once: the way out goes straight on.
    if (app.settings.read(shell::settings::ratedme) == "yes") close();
}

void RateDialog::on_global_press() {
    if (engine().view.x != shell::pages::kMainPage || opened_by_this_touch()) return;
    const bool refused = touch_refuses();
    if (!visible) return;
    shell::button_feedback(app);
    if (!refused) {
        app.settings.write(shell::settings::ratedme, "yes");
        platform().system().open_url(app.config.link(app.config.rate_share_page), true);
    }
    close();
}

void RateDialog::close() {
    if (destroyed()) return;
    engine().destroy(*this);  // gives `status` back
    const shell::AppState& s = st();
    if (s.showuninstallreason != 0)
        engine().goto_room(shell::rooms::uninstallroom);
    else if (s.disableads != 0)
        shell::end_application(app);
    else
        shell::open_interstitial(app, shell::AfterInterstitial::end_of_app());
}

void open_rate_dialog(shell::App& app, double x, double y) {
    if (app.engine.exists<RateDialog>()) return;
    app.engine.create<RateDialog>(x, y, app);
}

}  // namespace quillo::ads
