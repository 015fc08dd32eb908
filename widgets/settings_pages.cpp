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
#include "widgets/check_box.h"
#include "widgets/settings_page.h"
#include "widgets/text_field.h"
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

bool is_box(const shell::SettingRow& setting) { return setting.field.kind == shell::FieldKind::check_box; }

// Makes the widget of one setting.
void create_field(shell::App& app, const shell::SettingRow& setting, double x, double y) {
    if (is_box(setting)) app.engine.create<CheckBox>(x, y, app, setting);
    else app.engine.create<TextField>(x, y, app, setting);
}

// One page: the captioned fields in a column (a field without a caption continues the block
// above it), the boxes below them, the panel with the captions behind them all.
void create_page(shell::App& app, shell::ScaleKind::PageKeys page, std::string_view type, double px) {
    std::vector<SettingsPage::Caption> captions;
    struct Placed {
        const shell::SettingRow* setting;
        double y;
    };
    struct Box {
        const shell::SettingRow* setting;
        int row;
    };
    std::vector<Placed> fields;
    std::vector<Box> boxes;
    double y = kFirstRow - kRowPitch + kCaptionToField - kStoredPitch;  // the field before the first
    double last_caption = kFirstRow - kRowPitch;
    for (const shell::PageField& field : shell::page_fields()) {
        if (field.page != page) continue;
        const shell::SettingRow& setting = *shell::find_setting_row(field.key);
        if (is_box(setting)) {
            boxes.push_back({&setting, field.box_row});
            continue;
        }
        if (const std::string_view caption = setting.field.label.in(app.showcase_fake()); !caption.empty()) {
            last_caption += kRowPitch;
            y = last_caption + kCaptionToField;
            captions.push_back({last_caption, std::string(caption)});
        } else {
            y += kStoredPitch;
        }
        fields.push_back({&setting, y});
    }
    app.engine.create<SettingsPage>(px + kPanelDx, kPanelY, app, std::string(type), px, page, std::move(captions));
    for (const Placed& p : fields) create_field(app, *p.setting, px + kFieldDx, p.y);
    const double box_top = y + kFieldHeight + kGapToBoxes;
    for (const Box& b : boxes) {
        const double bx = px + (b.setting->field.label_left ? kRightBoxDx : kFieldDx);
        create_field(app, *b.setting, bx, box_top + b.row * kBoxRowPitch);
    }
}

}  // namespace

void create_settings_pages(shell::App& app) {
    for (const shell::ScaleKind& kind : shell::scale_kinds()) create_page(app, kind.page_keys, kind.name, kind.settings_page);
}

}  // namespace quillo::widgets
