#include "engage/btn_uninstall_no.h"

#include "engine/semantics.h"

#include "engage/uninstallob.h"
#include "shell/helpers.h"
#include "shell/interstitial.h"
#include "shell/roles.h"

namespace quillo::engage {

btn_uninstall_no::btn_uninstall_no(shell::App& a) : Obj(a, "btn_uninstall_no") { set_sprite("spr_btn_uninstall_no"); }

void btn_uninstall_no::on_press() {
    if (shell::list_open(app)) return;
    platform().feedback().play_sound("click");
    mark_survey_answered(app);
    if (uninstallob* survey = engine().find<uninstallob>()) survey->done = true;
    if (st().disableads == 0 && st().exitfromadscreen)
        shell::open_interstitial(app, shell::AfterInterstitial::end_of_app());
    else
        shell::end_application(app);
}

void btn_uninstall_no::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    canvas.text(x, y, "No", platform::TextStyle{platform::Font::large, platform::HAlign::center, platform::VAlign::middle});
}

void btn_uninstall_no::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "No", bbox());
}

}  // namespace quillo::engage
