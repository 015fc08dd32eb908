#include "widgets/chk_newtheme.h"

#include "shell/profile.h"

namespace quillo::widgets {

void chk_newtheme::toggled() {
    const int state = checked;
    engine().for_each<chk_newtheme>([state](chk_newtheme& box) { box.checked = state; });
    {
        shell::Profile ini = app.settings.open();
        ini.write(shell::settings::newtheme, st().newtheme);
    }
    // Both ways, strip included: the theme changes in front of the user.
    const bool fresh = state == 1;
    engine().backdrop = fresh ? "bg_newtheme" : "bg_classic";
    app.house_ads->style_picture_strip(app, fresh);
}

}  // namespace quillo::widgets
