#include "assembly/assemble.h"

#include "ads/ads.h"
#include "assembly/main_screen.h"
#include "converter/converter_page.h"
#include "engage/engage.h"
#include "push/push.h"
#include "scales/digital/digital.h"
#include "scales/fake/fake.h"
#include "scales/visual/visual.h"
#include "shell/app.h"
#include "shell/boot_screen.h"
#include "shell/rooms.h"

namespace quillo::assembly {
namespace {

// The digital scale, with the fake scale's record button between its two rows of buttons.
void build_scalesroom(shell::App& app) {
    digital::build_scalesroom(app);
    fake::create_btn_record(app, shell::pages::kScalePage + 320, 915);
}

// The help screen, with the converter's controls on its third page.
void build_helproom(shell::App& app) {
    engage::build_helproom(app);
    converter::create_converter_page(app, shell::pages::kConverterPage);
}

}  // namespace

void provide_services(shell::App& app) {
    app.house_ads = &ads::house_ads();
    app.begin_screen_calibration = visual::begin_calibration;
}

void register_rooms(shell::App& app) {
    auto room = [&app](void (*build)(shell::App&)) { return [&app, build](engine::Engine&) { build(app); }; };
    namespace rooms = shell::rooms;
    namespace pages = shell::pages;
    engine::Engine& e = app.engine;
    // The push handler comes first, with the boot screen: it hears the push service on every screen.
    e.register_room(rooms::loadroom, [&app](engine::Engine&) {
        push::create_pushob(app);
        shell::build_loadroom(app);
    });
    e.register_room(rooms::bigbannerroom, room(ads::build_bigbannerroom));
    e.register_room(rooms::room0, room(build_room0), pages::kRoom0Width);
    e.register_room(rooms::helproom, room(build_helproom), pages::kHelpRoomWidth);
    e.register_room(rooms::scalesroom, room(build_scalesroom), pages::kScaleRoomWidth);
    e.register_room(rooms::fakeroom, room(fake::build_fakeroom), pages::kScaleRoomWidth);
    e.register_room(rooms::uninstallroom, room(engage::build_uninstallroom));
    e.register_room(rooms::visualroom, room(visual::build_visualroom));
}

}  // namespace quillo::assembly
