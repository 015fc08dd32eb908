// The values the settings pick-lists offer, and how a chosen row's index becomes the stored
// text. The lists show these texts and the main screen's selection handler maps the index it
// receives back through the same functions, so the two can never disagree.
#pragma once

#include <string>

namespace quillo::widgets {

inline constexpr int kUnitChoices = 4;
inline constexpr int kSensitivityChoices = 13;

// Row 0..3 of the units list: "Grams", "Milligrams", "Ounce", "Pounds"; "" for any other index.
std::string units_choice(int index);
// Row 0..12 of the sensitivity list: "1", "2", "5", "8", then (index - 3) x 10 up to "90";
// "" for any other index.
std::string sensitivity_choice(int index);

}  // namespace quillo::widgets
