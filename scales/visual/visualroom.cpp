// The visual scale screen: the photo holder behind everything, the controller (the Start/OK
// button, the marks and the status panel), the three mark buttons, rotate, tare, units, the
// line-up help picture and the back button.
#include "scales/common/common.h"
#include "scales/fake/fake.h"
#include "scales/visual/line_up_help_picture.h"
#include "scales/visual/photo_backdrop.h"
#include "scales/visual/visual.h"
#include "scales/visual/visual_buttons.h"
#include "scales/visual/visual_scale_controller.h"
#include "shell/back_button.h"

namespace quillo::visual {
namespace {
constexpr double kMarkRowY = 975;
constexpr double kBottomRowY = 1070;
// Under Rotate and above the top mark's opening line (H / 2 - 100, its picture 12 px either side):
// 60 px high at the small size, it covers none of the marks where they start.
constexpr double kRecordY = 422;
constexpr double kSmallButton = 0.6;  // the scales' tare and units buttons, made to fit
}  // namespace

void build_visualroom(shell::App& app) {
    engine::Engine& e = app.engine;
    e.create<PhotoBackdrop>(0, 0, app);
    e.create<LineUpHelpPicture>(250, 355, app);
    e.create<RotateButton>(560, 355, app);
    e.create<MarkButton>(110, kMarkRowY, app, Mark::bottom);
    e.create<MarkButton>(320, kMarkRowY, app, Mark::line);
    e.create<MarkButton>(530, kMarkRowY, app, Mark::top);
    for (engine::Instance* b : {static_cast<engine::Instance*>(&e.create<scales::TareButton>(80, kBottomRowY, app)),
                                static_cast<engine::Instance*>(&e.create<scales::UnitsButton>(230, kBottomRowY, app))})
        b->xscale = b->yscale = kSmallButton;
    e.create<shell::BackButton>(560, kBottomRowY, app);
    fake::create_btn_record(app, 560, kRecordY, kSmallButton, true);
    // Last: its opening may ask a question at once, and the screen should be whole by then.
    e.create<VisualScaleController>(395, kBottomRowY, app);
}

}  // namespace quillo::visual
