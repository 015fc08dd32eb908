// What varies by scale kind, in one table: the name the selector stores in `scaletype`, the
// screen the start button opens, the settings page on room0, where the selector's knob rests,
// how "calibrated" is decided and what the status panel says once it is. A new scale kind is a
// row here, its folder, and its screen registered in the assembly.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/app_state.h"

namespace quillo::shell {

struct ScaleKind {
    std::string_view name;  // the `scaletype` text
    const char* screen;     // its room (shell/rooms.h)
    double settings_page;   // the view x of its settings page on room0
    int selector_rest;      // -1 left, 0 the knob's start, 1 right
    // Where a calibration runs when the calibrate button is pressed with this kind selected.
    enum class Calibration { on_main_page, on_own_screen, none } calibration;
    // Whether the kind is calibrated; a kind without a rule always is.
    bool (*calibrated)(const AppState&);
    // Its settings page: which page of the settings model's page fields (shell/settings_model.h).
    enum class PageKeys { weighing, stored_values } page_keys;
    // The status panel's line under "Cal Weight" once the kind is calibrated.
    // showcase_fake: the system's column of that name (shell/system_variants.h).
    std::string (*panel_line)(const AppState&, bool showcase_fake);
};

// Whether a factor a calibration produced leaves its scale usable: finite and above 0. A
// calibration that produces any other keeps the factor it would have replaced.
bool usable_factor(double factor);

// The kinds in the order of their settings pages.
std::span<const ScaleKind> scale_kinds();
// The kind of a `scaletype` text, or nullptr for a text that names none.
const ScaleKind* find_scale_kind(std::string_view name);
// The kind whose screen is `room`, or nullptr when it is no scale screen.
const ScaleKind* scale_kind_of_room(std::string_view room);
// The kind the `scaletype` setting defaults to.
const ScaleKind& default_scale_kind();
// The kind that rests at `rest` (-1, 0 or 1).
const ScaleKind& scale_kind_at_rest(int rest);

}  // namespace quillo::shell
