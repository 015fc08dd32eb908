// The settings model: every setting the app keeps in Profile.ini, one row each, and each settings
// page's fields. A row gives the setting's section, key and default, the AppState field it fills
// and how its stored text is read, which openings load it, and, for a setting a settings page
// shows, how the page shows it and what its widget does (SettingField). The page builder, the
// pages' storing as they are left, the pick-lists' choices and the load at boot all walk these
// two tables, so a setting is declared once and a field on a page is one row of kPageFields.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/app_state.h"
#include "shell/scale_kinds.h"
#include "shell/settings.h"
#include "shell/system_variants.h"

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

// How a settings page shows a setting.
enum class FieldKind {
    none,       // on no page
    text,       // a text field; a touch asks for the value in the text dialog
    pick_list,  // a text field; a touch opens the pick-list of its choices
    check_box,  // a 0-or-1 setting, ticked or not
};

// A text (or tag) as the prank scale has it and as the showcase scale does
// (App::showcase_fake()); a showcase one left empty is the prank one.
template <class T>
struct Voiced {
    T prank = {}, showcase = {};
    const T& in(bool showcase_fake) const { return showcase_fake && showcase != T{} ? showcase : prank; }
};
using Wording = Voiced<std::string_view>;

// A label inside a text field, before the value, dx right of the field's origin.
struct FieldTag {
    std::string_view text = {};
    double dx = 0;
    friend bool operator==(const FieldTag&, const FieldTag&) = default;
};

// The rule a typed answer goes through (widgets/field_rules.h); the rule holds the limits.
enum class AnswerRule { as_typed, calweight, decimals, stored_value };

// What a touch on a check box does beyond setting its field.
enum class BoxEffect {
    none,
    theme,  // the backdrop and the promotion strip switch to the chosen theme at once
};

// How a settings page shows a setting and what its widget does; a member that a kind of widget
// does not use keeps its default.
struct SettingField {
    FieldKind kind = FieldKind::none;
    std::string_view name = {};  // the widget's instance name, the one scenarios address
    // A text field's caption above it (a text field without one continues the block above it);
    // a box's label beside it.
    Wording label = {};

    // --- a text field
    std::string_view placeholder = {};  // drawn in grey while the value is empty; empty: nothing
    Voiced<FieldTag> tag = {};  // a label inside the field, before the value
    // What a screen reader calls it; empty: its tag without the colon, else its placeholder.
    std::string_view spoken = {};
    Wording prompt = {};  // the text dialog's question
    AnswerRule answer = AnswerRule::as_typed;
    bool clicks = true;  // a touch clicks as well as vibrates

    // --- a pick-list field: its list's instance name, each row's text (the value that row
    // stores; none past the last row), and whether the list hides for two frames before it
    // reports the row
    std::string_view list = {};
    std::optional<std::string_view> (*choice)(int row) = nullptr;
    bool reports_late = false;

    // --- a check box
    bool label_left = false;      // the label stands left of the box, on the page's right edge
    bool stored_at_once = false;  // a touch stores it; otherwise leaving the page does
    BoxEffect effect = BoxEffect::none;
    bool SystemVariant::*hidden_on = nullptr;  // hidden (and deaf) where the system's variant says so
};

struct SettingRow {
    std::string_view section;
    std::string_view key;
    std::string AppState::*text = nullptr;  // a text setting's field, else nullptr
    double AppState::*real = nullptr;       // a real setting's field, else nullptr
    std::string_view text_default;
    double real_default = 0;
    ReadRule rule = ReadRule::as_stored;
    unsigned loaded_by = on_use;  // LoadedBy bits
    SettingField field;           // how a settings page shows it

    TextSetting text_setting() const { return {section, key, text_default}; }
    RealSetting real_setting() const { return {section, key, real_default}; }
};

// A setting on a settings page, in the order the page makes its widgets: the text fields in a
// column, the check boxes under them.
struct PageField {
    ScaleKind::PageKeys page;
    std::string_view key;  // a key of the settings table
    int box_row = 0;       // a box's row under the fields
};

std::span<const SettingRow> setting_rows();
// The row of a key in section User or program, or nullptr.
const SettingRow* find_setting_row(std::string_view key);
// The fields of every page, each page's in the order they are made.
std::span<const PageField> page_fields();

class Profile;
// Reads every setting this opening loads into its field.
void load_settings(const Profile& ini, AppState& state, LoadedBy opening);
// Writes a setting's field into the file.
void store_setting(Profile& ini, const AppState& state, const SettingRow& row);
// Writes the fields of a page that leaving it stores: all but those stored at once.
void store_page_fields(Profile& ini, const AppState& state, ScaleKind::PageKeys page);

}  // namespace quillo::shell
