// The settings pages of the main screen, one for each scale kind at its page, built from the
// settings model's page fields. Each page is a panel with a column of captioned fields and,
// below them, its check boxes: boxes whose label stands right of them on the left edge, the
// others on the right edge.
#include <string>
#include <string_view>
#include <vector>

#include "shell/app.h"
#include "shell/scale_kinds.h"
#include "shell/settings_model.h"
#include "widgets/bck_settings.h"
#include "widgets/chk_disableads.h"
#include "widgets/chk_newtheme.h"
#include "widgets/chk_randomfake.h"
#include "widgets/chk_stabilise.h"
#include "widgets/display_units_field.h"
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

// Makes the widget of one field; n counts the page's stored values from 1.
void create_field(shell::App& app, shell::FieldWidget widget, double x, double y, int n) {
    engine::Engine& e = app.engine;
    using W = shell::FieldWidget;
    switch (widget) {
        case W::calweight_field: e.create<txt_calweight>(x, y, app); break;
        case W::units_field: e.create<display_units_field>(x, y, app); break;
        case W::sensitivity_field: e.create<txt_sensitivity>(x, y, app); break;
        case W::decimals_field: e.create<txt_decimals>(x, y, app); break;
        case W::stored_value_field: e.create<txt_fake>(x, y, app, n); break;
        case W::disableads_box: e.create<chk_disableads>(x, y, app); break;
        case W::stabilise_box: e.create<chk_stabilise>(x, y, app); break;
        case W::newtheme_box: e.create<chk_newtheme>(x, y, app); break;
        case W::randomfake_box: e.create<chk_randomfake>(x, y, app); break;
    }
}

// One page: the captioned fields in a column (a field without a caption continues the block
// above it), the boxes below them, the panel with the captions behind them all.
void create_page(shell::App& app, shell::ScaleKind::PageKeys page, std::string_view type, double px) {
    std::vector<bck_settings::Caption> captions;
    struct Placed {
        shell::FieldWidget widget;
        double x, y;
    };
    std::vector<Placed> placed;
    std::vector<const shell::PageField*> boxes;
    double y = kFirstRow - kRowPitch + kCaptionToField - kStoredPitch;  // the field before the first
    double last_caption = kFirstRow - kRowPitch;
    for (const shell::PageField& field : shell::page_fields()) {
        if (field.page != page) continue;
        if (shell::is_box(field.widget)) {
            boxes.push_back(&field);
            continue;
        }
        if (!field.caption.empty()) {
            last_caption += kRowPitch;
            y = last_caption + kCaptionToField;
            const bool showcase = !field.showcase_caption.empty() && app.showcase_fake();
            captions.push_back({last_caption, std::string(showcase ? field.showcase_caption : field.caption)});
        } else {
            y += kStoredPitch;
        }
        placed.push_back({field.widget, px + kFieldDx, y});
    }
    app.engine.create<bck_settings>(px + kPanelDx, kPanelY, app, std::string(type), px, page, std::move(captions));
    int stored = 0;
    for (const Placed& p : placed)
        create_field(app, p.widget, p.x, p.y, p.widget == shell::FieldWidget::stored_value_field ? ++stored : 0);
    const double box_top = y + kFieldHeight + kGapToBoxes;
    for (const shell::PageField* box : boxes)
        create_field(app, box->widget, px + (box->box_right ? kRightBoxDx : kFieldDx), box_top + box->box_row * kBoxRowPitch, 0);
}

}  // namespace

void create_settings_pages(shell::App& app) {
    for (const shell::ScaleKind& kind : shell::scale_kinds()) create_page(app, kind.page_keys, kind.name, kind.settings_page);
}

}  // namespace quillo::widgets
