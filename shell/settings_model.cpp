/*
 * Two constant tables drive how settings are read and written: kSettings ties a key to its
 * AppState field, default and reading rule, and kPageFields lists what each settings page holds.
 * load_settings walks the first and fills the fields whose opening bit matches. store_page_fields
 * walks the second, finds the matching row of the first by key text and writes the field back to
 * the open profile.
 */
#include "shell/settings_model.h"

#include "shell/profile.h"
#include "shell/setting_numbers.h"

namespace quillo::shell {
namespace {

// Sets the text pointer and leaves the real one null. Loading and storing test the text pointer
// alone to choose the field, so a row must have exactly one of the two.
constexpr SettingRow text_row(const TextSetting& s, std::string AppState::*field, ReadRule rule, unsigned by) {
    return {s.section, s.key, field, nullptr, s.fallback, 0, rule, by};
}
constexpr SettingRow real_row(const RealSetting& s, double AppState::*field, ReadRule rule, unsigned by) {
    return {s.section, s.key, nullptr, field, {}, s.fallback, rule, by};
}

constexpr unsigned kMain = main_screen, kBoth = loading_screen | main_screen;
using R = ReadRule;
using S = AppState;
namespace k = settings;

// Each setting of section User, in the order the openings read them.
constexpr SettingRow kSettings[] = {
    real_row(k::showuninstallreason, &S::showuninstallreason, R::flag, kMain),
    text_row(k::calweight, &S::calweight, R::as_stored, kMain),
    text_row(k::scaletype, &S::scaletype, R::as_stored, kMain),
    text_row(k::units, &S::units, R::units, kMain),
    text_row(k::sensitivity, &S::sensitivity, R::as_stored, kMain),
    text_row(k::decimals, &S::decimals, R::as_stored, kMain),
    text_row(k::firstrunhelp, &S::firstrunhelp, R::as_stored, kBoth),
    real_row(k::disableads, &S::disableads, R::flag, kBoth),
    real_row(k::calfactor, &S::calfactor, R::as_stored, kMain),
    real_row(k::stabilize_on, &S::stabilize_on, R::flag, kMain),
    text_row(k::fake1, &S::fake1, R::as_stored, kMain),
    text_row(k::fake2, &S::fake2, R::as_stored, kMain),
    text_row(k::fake3, &S::fake3, R::as_stored, kMain),
    text_row(k::fake4, &S::fake4, R::as_stored, kMain),
    real_row(k::randomfake, &S::randomfake, R::flag, kMain),
    real_row(k::calibrated_visual, &S::calibrated_visual, R::as_stored, kMain),
    real_row(k::visual_angle, &S::visual_angle, R::quarter_turn, kMain),
    real_row(k::shown_vid_help_note, &S::shown_vid_help_note, R::flag, kMain),
    real_row(k::newtheme, &S::newtheme, R::flag, loading_screen),
    text_row(k::program_language, &S::program_language, R::as_stored, loading_screen),
    text_row(k::fcm_id, &S::fcm_id, R::as_stored, loading_screen),
};

using P = ScaleKind::PageKeys;
using W = FieldWidget;

// The Digital and the Visual page hold the same settings; the Fake page its stored values.
constexpr PageField kPageFields[] = {
    {P::weighing, "calweight", W::calweight_field, "Calibration weight (mg)", {}},
    {P::weighing, "units", W::units_field, "Display unit", {}},
    {P::weighing, "sensitivity", W::sensitivity_field, "Sensitivity (% of calibration weight)", {}},
    {P::weighing, "decimals", W::decimals_field, "Decimal places", {}},
    {P::weighing, "disableads", W::disableads_box, {}, {}, 0, false},
    {P::weighing, "stabilize_on", W::stabilise_box, {}, {}, 0, true},
    {P::weighing, "newtheme", W::newtheme_box, {}, {}, 1, false, false},

    {P::stored_values, "units", W::units_field, "Display unit", {}},
    {P::stored_values, "decimals", W::decimals_field, "Decimal places", {}},
    {P::stored_values, "fake1", W::stored_value_field, "Fake readings (mg)", "Stored weights (mg)"},
    {P::stored_values, "fake2", W::stored_value_field, {}, {}},
    {P::stored_values, "fake3", W::stored_value_field, {}, {}},
    {P::stored_values, "fake4", W::stored_value_field, {}, {}},
    {P::stored_values, "newtheme", W::newtheme_box, {}, {}, 0, false, false},
    {P::stored_values, "randomfake", W::randomfake_box, {}, {}, 1, true},
};

}  // namespace

// A widget added to FieldWidget counts as no box until it is listed here.
bool is_box(FieldWidget widget) {
    return widget == W::disableads_box || widget == W::stabilise_box || widget == W::newtheme_box ||
           widget == W::randomfake_box;
}

std::span<const SettingRow> setting_rows() { return kSettings; }

// Compares the key without its section, so if two rows shared a key the first in the table would
// win.
const SettingRow* find_setting_row(std::string_view key) {
    for (const SettingRow& row : kSettings)
        if (row.key == key) return &row;
    return nullptr;
}

// Holds both pages' fields in one span, so a caller has to filter by page.
std::span<const PageField> page_fields() { return kPageFields; }

void load_settings(const Profile& ini, AppState& state, LoadedBy opening) {
    for (const SettingRow& row : kSettings) {
        // A kBoth row holds 3 and so passes for either opening. Opening main_screen leaves
        // newtheme, program_language and fcm_id as they were.
        if (!(row.loaded_by & opening)) continue;
        if (row.text) {
            // Units has its own reader, which is not given the row's default; other text is taken
            // as read, with no check here.
            state.*row.text = row.rule == R::units ? ini.read_units() : ini.read(row.text_setting());
            continue;
        }
        switch (row.rule) {
            case R::flag: state.*row.real = ini.read_flag(row.real_setting()); break;
            // The angle is snapped as it is read: a stored 100 gives 90, and 350 rounds up to a
            // full turn and gives 0.
            case R::quarter_turn: state.*row.real = quarter_turn(ini.read(row.real_setting())); break;
            default: state.*row.real = ini.read(row.real_setting()); break;
        }
    }
}

// Leaving the weighing page writes six keys and leaving the stored values page seven; newtheme is
// skipped on both because its rows have stored_on_leaving false.
void store_page_fields(Profile& ini, const AppState& state, ScaleKind::PageKeys page) {
    for (const PageField& field : kPageFields) {
        if (field.page != page || !field.stored_on_leaving) continue;
        // Relies on every key in kPageFields having a row in kSettings, since the lookup gives
        // nullptr for a key it does not find.
        const SettingRow& row = *find_setting_row(field.key);
        if (row.text) ini.write_string(row.section, row.key, state.*row.text);
        else ini.write_real(row.section, row.key, state.*row.real);
    }
}

}  // namespace quillo::shell
