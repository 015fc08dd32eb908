// Stand-in until the rate dialog arrives: it closes as soon as it opens. The exit survey does
// not exist yet either, so the way out goes on to the interstitial, or ends with ads disabled.
#include "ads/ratemedialog.h"
#include "shell/app.h"
#include "shell/helpers.h"
#include "shell/rooms.h"

namespace quillo::ads {

void open_rate_dialog(shell::App& app, double, double) {
    app.state.status = 0;
    if (app.state.disableads != 0)
        shell::end_application(app);
    else
        app.engine.goto_room(shell::rooms::bigbannerroom);
}

}  // namespace quillo::ads
