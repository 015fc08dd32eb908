#include "shell/settings_model.h"

#include "shell/display_units.h"
#include "shell/profile.h"
#include "shell/setting_numbers.h"

namespace quillo::shell {
namespace {

constexpr SettingRow text_row(const TextSetting& s, std::string AppState::*state_field, ReadRule rule, unsigned by,
                              SettingField page_field = {}) {
    return {s.section, s.key, state_field, nullptr, s.fallback, 0, rule, by, page_field};
}
constexpr SettingRow real_row(const RealSetting& s, double AppState::*state_field, ReadRule rule, unsigned by,
                              SettingField page_field = {}) {
    return {s.section, s.key, nullptr, state_field, {}, s.fallback, rule, by, page_field};
}

// The sensitivity's choices, in percent of the calibration weight.
std::optional<std::string_view> sensitivity_step(int row) {
    static constexpr std::string_view kSteps[] = {"1",  "2",  "5",  "8",  "10", "20", "30",
                                                  "40", "50", "60", "70", "80", "90"};
    if (row < 0 || row >= static_cast<int>(std::size(kSteps))) return std::nullopt;
    return kSteps[row];
}

constexpr unsigned kMain = main_screen, kBoth = loading_screen | main_screen;
using R = ReadRule;
using S = AppState;
using F = FieldKind;
using A = AnswerRule;
namespace k = settings;

// The four stored values of the fake scale: one block under one caption, each labelled inside.
constexpr SettingField stored_value_field(std::string_view name, Wording caption, std::string_view tag,
                                    std::string_view showcase_tag, Wording prompt) {
    return {.kind = F::text, .name = name, .label = caption, .tag = {{tag, 20}, {showcase_tag, 13}}, .prompt = prompt,
            .answer = A::stored_value};
}

// Each setting of section User, in the order the openings read them.
constexpr SettingRow kSettings[] = {
    real_row(k::showuninstallreason, &S::showuninstallreason, R::flag, kMain),
    text_row(k::calweight, &S::calweight, R::as_stored, kMain,
             {.kind = F::text, .name = "txt_calweight", .label = {"Calibration weight (mg)"},
              .placeholder = "e.g 6000", .spoken = "Calibration weight",
              .prompt = {"Enter calibration weight e.g 6000MG"}, .answer = A::calweight}),
    text_row(k::scaletype, &S::scaletype, R::as_stored, kMain),
    text_row(k::units, &S::units, R::units, kMain,
             {.kind = F::pick_list, .name = "txt_UNITS", .label = {"Display unit"}, .placeholder = "Grams etc...",
              .spoken = "Display unit", .list = "menu_units", .choice = &unit_at}),
    text_row(k::sensitivity, &S::sensitivity, R::as_stored, kMain,
             {.kind = F::pick_list, .name = "txt_sensitivity", .label = {"Sensitivity (% of calibration weight)"},
              .spoken = "Sensitivity", .clicks = false, .list = "menu_sensitivity1", .choice = &sensitivity_step,
              .reports_late = true}),
    text_row(k::decimals, &S::decimals, R::as_stored, kMain,
             {.kind = F::text, .name = "txt_decimals", .label = {"Decimal places"}, .placeholder = "e.g 2 for 0.22",
              .spoken = "Decimal places", .prompt = {"Enter decimal places for readings e.g 2 for 0.22:"},
              .answer = A::decimals}),
    text_row(k::firstrunhelp, &S::firstrunhelp, R::as_stored, kBoth),
    real_row(k::disableads, &S::disableads, R::flag, kBoth,
             {.kind = F::check_box, .name = "chk_disableads", .label = {"Disable Ads"}}),
    real_row(k::calfactor, &S::calfactor, R::as_stored, kMain),
    real_row(k::stabilize_on, &S::stabilize_on, R::flag, kMain,
             {.kind = F::check_box, .name = "chk_stabilise", .label = {"Stabilisation"}, .label_left = true}),
    text_row(k::fake1, &S::fake1, R::as_stored, kMain,
             stored_value_field("txt_fake1", {"Fake readings (mg)", "Stored weights (mg)"}, "FAKE 1:", "WEIGHT 1:",
                          {"Enter fake reading value 1 (top left)", "Edit Stored Value 1"})),
    text_row(k::fake2, &S::fake2, R::as_stored, kMain,
             stored_value_field("txt_fake2", {}, "FAKE 2:", "WEIGHT 2:",
                          {"Enter fake reading value 2 (top right)", "Edit Stored Value 2"})),
    text_row(k::fake3, &S::fake3, R::as_stored, kMain,
             stored_value_field("txt_fake3", {}, "FAKE 3:", "WEIGHT 3:",
                          {"Enter fake reading value 3 (bottom left)", "Edit Stored Value 3"})),
    text_row(k::fake4, &S::fake4, R::as_stored, kMain,
             stored_value_field("txt_fake4", {}, "FAKE 4:", "WEIGHT 4:",
                          {"Enter fake reading value 4 (bottom right)", "Edit Stored Value 4"})),
    // A showcase scale never varies.
    real_row(k::randomfake, &S::randomfake, R::flag, kMain,
             {.kind = F::check_box, .name = "chk_randomfake", .label = {"Allow random variations"}, .label_left = true,
              .hidden_on = &SystemVariant::hides_random_box}),
    real_row(k::calibrated_visual, &S::calibrated_visual, R::as_stored, kMain),
    real_row(k::visual_angle, &S::visual_angle, R::quarter_turn, kMain),
    real_row(k::shown_vid_help_note, &S::shown_vid_help_note, R::flag, kMain),
    // One box on each page; the theme changes in front of the user.
    real_row(k::newtheme, &S::newtheme, R::flag, loading_screen,
             {.kind = F::check_box, .name = "chk_newtheme", .label = {"New Theme"}, .stored_at_once = true,
              .effect = BoxEffect::theme}),
    text_row(k::program_language, &S::program_language, R::as_stored, loading_screen),
    text_row(k::fcm_id, &S::fcm_id, R::as_stored, loading_screen),
};

using P = ScaleKind::PageKeys;

// The Digital and the Visual page hold the same settings; the Fake page its stored values.
constexpr PageField kPageFields[] = {
    {P::weighing, "calweight"},      {P::weighing, "units"},        {P::weighing, "sensitivity"},
    {P::weighing, "decimals"},       {P::weighing, "disableads"},   {P::weighing, "stabilize_on"},
    {P::weighing, "newtheme", 1},

    {P::stored_values, "units"},     {P::stored_values, "decimals"}, {P::stored_values, "fake1"},
    {P::stored_values, "fake2"},     {P::stored_values, "fake3"},    {P::stored_values, "fake4"},
    {P::stored_values, "newtheme"},  {P::stored_values, "randomfake", 1},
};

}  // namespace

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

void store_setting(Profile& ini, const AppState& state, const SettingRow& row) {
    if (row.text) ini.write_string(row.section, row.key, state.*row.text);
    else ini.write_real(row.section, row.key, state.*row.real);
}

void store_page_fields(Profile& ini, const AppState& state, ScaleKind::PageKeys page) {
    for (const PageField& field : kPageFields) {
        if (field.page != page) continue;
        const SettingRow& row = *find_setting_row(field.key);
        if (!row.field.stored_at_once) store_setting(ini, state, row);
    }
}

}  // namespace quillo::shell
