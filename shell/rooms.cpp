/*
 * Registers the screen builders with the engine under their names, with a width for the screens of
 * several pages.
 */
#include "shell/app.h"
#include "shell/screens.h"

namespace quillo::shell {

void register_rooms(App& app) {
    // The builder holds `app` by reference, so `app` must outlive it.
    auto room = [&app](void (*build)(App&)) { return [&app, build](engine::Engine&) { build(app); }; };
    engine::Engine& e = app.engine;
    e.register_room("loadroom", room(build_loadroom));
    e.register_room("bigbannerroom", room(ads::build_bigbannerroom));
    e.register_room("room0", room(build_room0), 3840);
    e.register_room("helproom", room(engage::build_helproom), 1920);
    e.register_room("scalesroom", room(digital::build_scalesroom), 1280);
}

}  // namespace quillo::shell
