#include "assembly/assemble.h"

#include "ads/ads.h"
#include "assembly/main_screen.h"
#include "engage/engage.h"
#include "scales/digital/digital.h"
#include "scales/visual/visual.h"
#include "shell/app.h"
#include "shell/loadroom.h"
#include "shell/rooms.h"

namespace quillo::assembly {

void assemble(shell::App& app) {
    app.house_ads = &ads::house_ads();
    app.begin_screen_calibration = visual::begin_calibration;

    auto room = [&app](void (*build)(shell::App&)) { return [&app, build](engine::Engine&) { build(app); }; };
    namespace rooms = shell::rooms;
    namespace pages = shell::pages;
    engine::Engine& e = app.engine;
    e.register_room(rooms::loadroom, room(shell::build_loadroom));
    e.register_room(rooms::bigbannerroom, room(ads::build_bigbannerroom));
    e.register_room(rooms::room0, room(build_room0), pages::kRoom0Width);
    e.register_room(rooms::helproom, room(engage::build_helproom), pages::kHelpRoomWidth);
    e.register_room(rooms::scalesroom, room(digital::build_scalesroom), pages::kScaleRoomWidth);
    e.register_room(rooms::visualroom, room(visual::build_visualroom));
}

}  // namespace quillo::assembly
