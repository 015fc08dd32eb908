#include "shell/interstitial.h"

#include "shell/app.h"
#include "shell/rooms.h"

namespace quillo::shell {

void open_interstitial(App& app, AfterInterstitial after) {
    if (app.state.exitfromadscreen) after.exit_app = true;
    app.state.afteradsgoto = std::move(after);
    app.engine.goto_room(rooms::bigbannerroom);
}

}  // namespace quillo::shell
