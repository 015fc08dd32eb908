#include "engage/exit_popup.h"

#include "shell/helpers.h"
#include "shell/interstitial.h"

namespace quillo::engage {

bool offers_help(const std::string& reason) {
    return reason == "Scales did not work" || reason == "Scales not accurate enough";
}

ExitPopup::ExitPopup(shell::App& a, std::string r)
    : Popup(a, "exitpopupob", "spr_exitpopup"), reason(std::move(r)) {}

void ExitPopup::on_create() {
    Popup::on_create();
    visible = false;
    show_timer.set(kShowFrames);
}

void ExitPopup::show_offer() {
    if (!offers_help(reason)) {
        close();
        return;
    }
    image_index = 0;
    visible = true;
}

void ExitPopup::on_global_press() {
    if (opened_by_this_touch()) return;
    if (touch_refuses()) {
        close();
        return;
    }
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(app.config.link(app.config.troubleshooting_page), true);
    close();
}

void ExitPopup::close() {
    if (destroyed()) return;
    engine().destroy(*this);  // gives `status` back
    if (st().exitfromadscreen)
        shell::open_interstitial(app, shell::AfterInterstitial::end_of_app());
    else
        shell::end_application(app);
}

void ExitPopup::describe(engine::FieldSink& fields) const {
    Popup::describe(fields);
    fields.set("reason", reason);
}

void open_exit_popup(shell::App& app, const std::string& reason) {
    if (app.engine.exists<ExitPopup>()) return;
    const engine::View& v = app.engine.view;
    app.engine.create<ExitPopup>(v.x + engine::kRoomWidth / 2, v.h / 2, app, reason);
}

}  // namespace quillo::engage
