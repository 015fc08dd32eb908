// The digital scale screen: the page's title, the readout with its tare and units buttons on
// the scale page (x 0), the back button on both pages and the full-screen button; and the
// start and calibrate buttons this subsystem places on room0's main page.
#include "scales/digital/btn_calibrate.h"
#include "scales/digital/btn_start.h"
#include "scales/common/common.h"
#include "scales/digital/digital.h"
#include "scales/digital/scalesob.h"
#include "shell/back_button.h"
#include "shell/btn_fullscreen.h"
#include "shell/rooms.h"
#include "shell/title_banner.h"

namespace quillo::digital {
namespace {
constexpr double kButtonRowY = 760;
constexpr double kBottomRowY = 1070;
constexpr double kTitleY = 215;  // between the top banner's band and the readout panel
}  // namespace

void build_scalesroom(shell::App& app) {
    engine::Engine& e = app.engine;
    e.create<scalesob>(0, 0, app);
    e.create<shell::title_banner>(320, kTitleY, app, "Digital Scales");
    e.create<scales::btn_tare>(180, kButtonRowY, app);
    e.create<scales::btn_units>(460, kButtonRowY, app);
    // Back at the bottom right, as on the main screen's pages.
    e.create<shell::btn_fullscreen>(80, kBottomRowY, app);
    e.create<shell::back_button>(shell::pages::kScalePage + 560, kBottomRowY, app);
    e.create<shell::back_button>(shell::pages::kFullScreenPage + 560, kBottomRowY, app);
}

void create_room0_buttons(shell::App& app) {
    app.engine.create<btn_start>(180, 835, app);
    app.engine.create<btn_calibrate>(460, 835, app);
}

}  // namespace quillo::digital
