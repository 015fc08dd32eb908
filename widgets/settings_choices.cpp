/*
 * Turns a list row's index into its text, checking the range before any table is read.
 */
#include "widgets/settings_choices.h"

namespace quillo::widgets {

std::string units_choice(int index) {
    static const char* const kUnits[kUnitChoices] = {"Grams", "Milligrams", "Ounce", "Pounds"};
    if (index < 0 || index >= kUnitChoices) return {};
    return kUnits[index];
}

std::string sensitivity_choice(int index) {
    static const char* const kLowSteps[] = {"1", "2", "5", "8"};
    if (index < 0 || index >= kSensitivityChoices) return {};
    if (index < 4) return kLowSteps[index];
    // Later rows go up in tens: index 4 gives "10" and index 12 gives "90".
    return std::to_string((index - 3) * 10);
}

}  // namespace quillo::widgets
