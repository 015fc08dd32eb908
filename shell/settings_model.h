// The settings model: every setting the app keeps in Profile.ini with the AppState field that
// mirrors it and how its stored text is read, and each settings page's fields (widget, caption,
// place, whether leaving the page stores it). The page builder, the save on leaving a page and
// the load at boot all walk these two tables, so a field on a page is one row of kPageFields.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/app_state.h"
#include "shell/scale_kinds.h"
#include "shell/settings.h"

namespace quillo::shell {

// How a stored value becomes the field's value.
enum class ReadRule {
    as_stored,
    flag,          // 0 or 1; any other value reads as the default
    units,         // one of the four units; any other text reads as the default unit
    quarter_turn,  // an angle, snapped to a quarter turn
};

// The openings that read a setting into its field (a bit each); a setting read by neither is
// read by the screen that uses it, when it uses it.
enum LoadedBy : unsigned { on_use = 0, loading_screen = 1, main_screen = 2 };

struct SettingRow {
    std::string_view section;
    std::string_view key;
    std::string AppState::*text = nullptr;  // a text setting's field, else nullptr
    double AppState::*real = nullptr;       // a real setting's field, else nullptr
    std::string_view text_default;
    double real_default = 0;
    ReadRule rule = ReadRule::as_stored;
    unsigned loaded_by = on_use;  // LoadedBy bits

    TextSetting text_setting() const { return {section, key, text_default}; }
    RealSetting real_setting() const { return {section, key, real_default}; }
};

// What a settings page shows for a setting; each is one widget class.
enum class FieldWidget {
    calweight_field,
    units_field,
    sensitivity_field,
    decimals_field,
    stored_value_field,  // the page's n-th stored value, in one block under one caption
    disableads_box,
    stabilise_box,
    newtheme_box,
    randomfake_box,
};

struct PageField {
    ScaleKind::PageKeys page;
    std::string_view key;  // a key of the settings table
    FieldWidget widget;
    // The caption above a field; empty for a box and for a field that continues the block above.
    std::string_view caption;
    std::string_view showcase_caption;  // the caption on a showcase scale; empty: the same
    // Where a box stands: its row under the fields, and whether its label stands left of it.
    int box_row = 0;
    bool box_right = false;
    bool stored_on_leaving = true;  // false: the widget stores the setting itself
};

bool is_box(FieldWidget widget);

std::span<const SettingRow> setting_rows();
// The row of a key in section User or program, or nullptr.
const SettingRow* find_setting_row(std::string_view key);
// The fields of the page of this kind, in the order they are made.
std::span<const PageField> page_fields();

class Profile;
// Reads every setting this opening loads into its field.
void load_settings(const Profile& ini, AppState& state, LoadedBy opening);
// Writes the fields of a page that leaving it stores.
void store_page_fields(Profile& ini, const AppState& state, ScaleKind::PageKeys page);

}  // namespace quillo::shell
