// The main screen: the main page at x 0, the three settings pages to its right and the rate
// page. Its controller is created last, because its opening places the knob and sets the start
// button's look.
#include "assembly/main_screen.h"

#include <algorithm>
#include <vector>

#include "ads/ads.h"
#include "engage/engage.h"
#include "scales/digital/digital.h"
#include "shell/app.h"
#include "shell/back_button.h"
#include "shell/main_page_buttons.h"
#include "shell/main_screen_controller.h"
#include "shell/rooms.h"
#include "shell/scale_kinds.h"
#include "shell/scale_selector.h"
#include "widgets/widgets.h"

namespace quillo::assembly {
namespace {
constexpr double kSelectorY = 690;
constexpr double kBottomRowY = 1070;
constexpr double kShareRowY = 840;
constexpr double kBackButtonDx = 560;
}  // namespace

void build_room0(shell::App& app) {
    using namespace shell;
    engine::Engine& e = app.engine;
    // The knob hears a press before the track: a track tap may move the knob under the finger,
    // and the knob must not take that same press as its own.
    e.create<SelectorKnob>(320, kSelectorY, app, 320.0);
    e.create<SelectorTrack>(320, kSelectorY, app);
    digital::create_room0_buttons(app);
    widgets::create_settings_pages(app);
    e.create<SettingsButton>(80, kBottomRowY, app);
    e.create<HelpButton>(240, kBottomRowY, app);
    ads::create_rate_screen_button(app, 400, kBottomRowY);
    ads::create_rate_page(app, pages::kRatePage);
    engage::create_share_buttons(app, pages::kRatePage + engine::kRoomWidth / 2, kShareRowY);
    // A back button on every page, left to right: main, each settings page, rate.
    std::vector<double> back_pages{pages::kMainPage, pages::kRatePage};
    for (const ScaleKind& kind : scale_kinds()) back_pages.push_back(kind.settings_page);
    std::sort(back_pages.begin(), back_pages.end());
    for (double page : back_pages) e.create<BackButton>(page + kBackButtonDx, kBottomRowY, app);
    e.create<MainScreenController>(320, 275, app);
}

}  // namespace quillo::assembly
