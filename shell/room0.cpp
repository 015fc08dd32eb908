// The main screen: the main page at x 0, the three settings pages to its right and the rate
// page at x 3200. Its controller is created last, because its opening places the knob and sets
// the start button's look.
#include "shell/SELECTOR_LINE.h"
#include "shell/app.h"
#include "shell/btn_exit.h"
#include "shell/btn_help.h"
#include "shell/btn_settings.h"
#include "shell/btnloader.h"
#include "shell/screens.h"
#include "shell/selector_knob.h"

namespace quillo::shell {
namespace {
constexpr double kSelectorY = 690;
constexpr double kBottomRowY = 1070;
// Pages that carry a back button: main, the three settings pages, the rate page.
constexpr double kBackButtonPages[] = {0, 640, 1280, 1920, 3200};
}  // namespace

void build_room0(App& app) {
    engine::Engine& e = app.engine;
    // The knob hears a press before the track: a track tap may move the knob under the finger,
    // and the knob must not take that same press as its own.
    e.create<selector_knob>(320, kSelectorY, app, 320.0);
    e.create<SELECTOR_LINE>(320, kSelectorY, app);
    digital::create_room0_buttons(app);
    widgets::create_settings_pages(app);
    e.create<btn_settings>(80, kBottomRowY, app);
    e.create<btn_help>(240, kBottomRowY, app);
    for (double page : kBackButtonPages) e.create<btn_exit>(page + 560, kBottomRowY, app);
    e.create<btnloader>(320, 275, app);
}

}  // namespace quillo::shell
