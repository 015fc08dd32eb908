#include "converter/converter_page.h"

#include "converter/btn_convertnow.h"
#include "converter/btn_switch.h"
#include "converter/cont_convert.h"
#include "converter/convertinfo.h"
#include "converter/txt_from.h"
#include "converter/txt_units.h"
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
    e.create<convertinfo>(x + kColumn, kInfoY, app);
    e.create<txt_from>(x + kColumn, kValueY, app);
    e.create<txt_units>(x + kColumn, kFromUnitY, app, txt_units::Role::from);
    e.create<btn_convertnow>(x + kConvertDx, kButtonsY, app);
    e.create<btn_switch>(x + kSwapDx, kButtonsY, app);
    e.create<txt_units>(x + kColumn, kToUnitY, app, txt_units::Role::to);
    e.create<cont_convert>(x + kColumn, kResultY, app);
}

}  // namespace quillo::converter
