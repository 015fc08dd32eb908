// The digital scale screen: the page's title, the readout with its tare and units buttons on
// the scale page (x 0), the back button on both pages and the full-screen button; and the
// start and calibrate buttons this subsystem places on room0's main page.
#include "scales/common/common.h"
#include "scales/digital/calibrate_button.h"
#include "scales/digital/digital.h"
#include "scales/digital/digital_readout.h"
#include "scales/digital/start_button.h"
#include "shell/back_button.h"
#include "shell/full_screen_button.h"
#include "shell/rooms.h"
#include "shell/title_plaque.h"

namespace quillo::digital {
namespace {
constexpr double kButtonRowY = 760;
constexpr double kBottomRowY = 1070;
constexpr double kTitleY = 215;  // between the top banner's band and the readout panel
}  // namespace

void build_scalesroom(shell::App& app) {
    engine::Engine& e = app.engine;
    e.create<DigitalReadout>(0, 0, app);
    e.create<shell::PageTitlePlaque>(320, kTitleY, app, "Digital Scales");
    e.create<scales::TareButton>(180, kButtonRowY, app);
    e.create<scales::UnitsButton>(460, kButtonRowY, app);
    // Back at the bottom right, as on the main screen's pages.
    e.create<shell::FullScreenButton>(80, kBottomRowY, app);
    e.create<shell::BackButton>(shell::pages::kScalePage + 560, kBottomRowY, app);
    e.create<shell::BackButton>(shell::pages::kFullScreenPage + 560, kBottomRowY, app);
}

void create_room0_buttons(shell::App& app) {
    app.engine.create<StartButton>(180, 835, app);
    app.engine.create<CalibrateButton>(460, 835, app);
}

}  // namespace quillo::digital
