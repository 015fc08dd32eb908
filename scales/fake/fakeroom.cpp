// The fake scale screen: the scale with its readout, the tare button of the prank scale, the
// four show buttons of the showcase scale (each mode's buttons remove themselves in the other)
// and the back button.
#include "scales/fake/fake.h"
#include "scales/fake/fake_readout.h"
#include "scales/fake/fake_scale_buttons.h"
#include "scales/fake/record_reading_button.h"
#include "scales/fake/stored_values.h"
#include "shell/back_button.h"
#include "shell/rooms.h"
#include "shell/title_plaque.h"

namespace quillo::fake {
namespace {
// The showcase has its title above the scale, which stands a little lower for it.
constexpr double kTitleY = 160;
constexpr double kScaleY = 470, kShowcaseScaleY = 520;
constexpr double kTareY = 880;
constexpr double kShowRowY = 870, kShowRowGap = 95;
constexpr double kLeftColumnX = 180, kRightColumnX = 460;
constexpr double kBottomRowY = 1070;
}  // namespace

void build_fakeroom(shell::App& app) {
    engine::Engine& e = app.engine;
    const double page = shell::pages::kScalePage;
    const bool showcase = app.showcase_fake();
    e.create<FakeReadout>(page + 320, showcase ? kShowcaseScaleY : kScaleY, app);
    e.create<PrankTareButton>(page + 320, kTareY, app);
    for (int n = 1; n <= kSlotCount; ++n) {
        const double x = page + (n % 2 == 1 ? kLeftColumnX : kRightColumnX);
        e.create<ShowButton>(x, kShowRowY + (n > 2 ? kShowRowGap : 0), app, n);
    }
    e.create<shell::BackButton>(page + 560, kBottomRowY, app);
    // A showcase says what it is; a prank scale does not.
    if (showcase) e.create<shell::ShowcaseTitlePlaque>(page + 320, kTitleY, app);
}

void create_btn_record(shell::App& app, double x, double y, double scale, bool result_step_only) {
    RecordReadingButton& button = app.engine.create<RecordReadingButton>(x, y, app);
    button.xscale = button.yscale = scale;
    button.result_step_only = result_step_only;
}

}  // namespace quillo::fake
