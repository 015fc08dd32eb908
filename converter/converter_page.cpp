#include "converter/converter_page.h"

#include "converter/buttons.h"
#include "converter/fields.h"
#include "converter/panels.h"
#include "shell/app.h"

namespace quillo::converter {
namespace {
// Centres of the page's pieces, from the page's left edge and the top. The top band stays
// clear for the banner, which the lists and the value dialog bring back.
constexpr double kColumn = 320;
constexpr double kInfoY = 175;
constexpr double kValueY = 300, kFromUnitY = 400;
constexpr double kButtonsY = 520, kConvertDx = 235, kSwapDx = 495;
constexpr double kToUnitY = 640;
constexpr double kResultY = 830;
}  // namespace

void create_converter_page(shell::App& app, double x) {
    engine::Engine& e = app.engine;
    e.create<InfoPanel>(x + kColumn, kInfoY, app);
    e.create<ValueField>(x + kColumn, kValueY, app);
    e.create<UnitField>(x + kColumn, kFromUnitY, app, UnitField::Role::from);
    e.create<ConvertButton>(x + kConvertDx, kButtonsY, app);
    e.create<SwapButton>(x + kSwapDx, kButtonsY, app);
    e.create<UnitField>(x + kColumn, kToUnitY, app, UnitField::Role::to);
    e.create<ResultPanel>(x + kColumn, kResultY, app);
}

}  // namespace quillo::converter
