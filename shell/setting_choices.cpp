/*
 * Turns a pick-list row number into its setting text; a row without one gives nullopt.
 */
#include "shell/setting_choices.h"

#include "shell/display_units.h"

namespace quillo::shell {

std::optional<std::string> units_for_item(int item) {
    if (auto unit = unit_at(item)) return std::string(*unit);
    return std::nullopt;
}

// Row 3 gives "8", row 4 "10" and row 12 "90".
std::optional<std::string> sensitivity_for_item(int item) {
    static const char* const kFirst[] = {"1", "2", "5", "8"};
    if (item < 0 || item > 12) return std::nullopt;
    if (item < 4) return kFirst[item];
    return std::to_string((item - 3) * 10);
}

}  // namespace quillo::shell
