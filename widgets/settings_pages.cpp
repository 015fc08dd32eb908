// The settings pages of the main screen, one for each scale kind at its page. Each page
// is a panel with a column of captioned fields and, below them, its check boxes: boxes whose
// label stands right of them on the left edge, the others on the right edge.
#include <string>
#include <string_view>

#include "shell/app.h"
#include "shell/scale_kinds.h"
#include "widgets/bck_settings.h"
#include "widgets/chk_disableads.h"
#include "widgets/chk_newtheme.h"
#include "widgets/chk_randomfake.h"
#include "widgets/chk_stabilise.h"
#include "widgets/display_units_field.h"
#include "widgets/showcase_mode.h"
#include "widgets/txt_calweight.h"
#include "widgets/txt_decimals.h"
#include "widgets/txt_fake.h"
#include "widgets/txt_sensitivity.h"
#include "widgets/widgets.h"

namespace quillo::widgets {
namespace {

constexpr double kPanelDx = 20, kPanelY = 120;  // clear of the top banner's band, which can come back here
constexpr double kFieldDx = 70;       // fields, captions and left boxes line up here
constexpr double kRightBoxDx = 530;   // a box whose label stands left of it
constexpr double kFirstRow = 205, kRowPitch = 130, kCaptionToField = 33;
constexpr double kStoredPitch = 71;   // the four stored values stand as one block
constexpr double kBoxRowPitch = 72;
constexpr double kFieldHeight = 56, kGapToBoxes = 36;

double caption_y(int row) { return kFirstRow + row * kRowPitch; }
double field_y(int row) { return caption_y(row) + kCaptionToField; }

// The Digital and the Visual page hold the same six settings.
void create_weighing_page(shell::App& app, std::string_view type, double px) {
    engine::Engine& e = app.engine;
    e.create<bck_settings>(px + kPanelDx, kPanelY, app, std::string(type), px,
                           std::vector<bck_settings::Caption>{{caption_y(0), "Calibration weight (mg)"},
                                                              {caption_y(1), "Display unit"},
                                                              {caption_y(2), "Sensitivity (% of calibration weight)"},
                                                              {caption_y(3), "Decimal places"}});
    e.create<txt_calweight>(px + kFieldDx, field_y(0), app);
    e.create<display_units_field>(px + kFieldDx, field_y(1), app);
    e.create<txt_sensitivity>(px + kFieldDx, field_y(2), app);
    e.create<txt_decimals>(px + kFieldDx, field_y(3), app);
    const double boxes = field_y(3) + kFieldHeight + kGapToBoxes;
    e.create<chk_disableads>(px + kFieldDx, boxes, app);
    e.create<chk_stabilise>(px + kRightBoxDx, boxes, app);
    e.create<chk_newtheme>(px + kFieldDx, boxes + kBoxRowPitch, app);
}

void create_fake_page(shell::App& app, std::string_view type, double px) {
    engine::Engine& e = app.engine;
    e.create<bck_settings>(px + kPanelDx, kPanelY, app, std::string(type), px,
                           std::vector<bck_settings::Caption>{
                               {caption_y(0), "Display unit"},
                               {caption_y(1), "Decimal places"},
                               {caption_y(2), showcase_mode(app) ? "Stored weights (mg)" : "Fake readings (mg)"}});
    e.create<display_units_field>(px + kFieldDx, field_y(0), app);
    e.create<txt_decimals>(px + kFieldDx, field_y(1), app);
    for (int n = 1; n <= 4; ++n) e.create<txt_fake>(px + kFieldDx, field_y(2) + (n - 1) * kStoredPitch, app, n);
    const double boxes = field_y(2) + 3 * kStoredPitch + kFieldHeight + kGapToBoxes;
    e.create<chk_newtheme>(px + kFieldDx, boxes, app);
    e.create<chk_randomfake>(px + kRightBoxDx, boxes + kBoxRowPitch, app);
}

}  // namespace

void create_settings_pages(shell::App& app) {
    for (const shell::ScaleKind& kind : shell::scale_kinds()) {
        if (kind.page_keys == shell::ScaleKind::PageKeys::stored_values)
            create_fake_page(app, kind.name, kind.settings_page);
        else
            create_weighing_page(app, kind.name, kind.settings_page);
    }
}

}  // namespace quillo::widgets
