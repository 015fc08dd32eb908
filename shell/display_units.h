// The display units of the scales ("Grams", "Milligrams", "Ounce", "Pounds"): their factors
// from milligrams and their order on the units button and the units pick-list. A units text other than these four
// (only a hand-edited settings file holds one) is shown as the default unit, Grams.
#pragma once

#include <optional>
#include <string_view>

namespace quillo::shell {

// The unit the readouts use for a units text: the text itself when it is one of the four,
// otherwise "Grams".
std::string_view display_unit(std::string_view units);

// A weight in milligrams expressed in the display unit (Grams divide by 1000, Ounce and Pounds
// multiply by their factors).
double mg_to_unit(double weight_mg, std::string_view units);
// The other way: an amount in the display unit as milligrams (Ounce and Pounds divide by their
// factors).
double unit_to_mg(double amount, std::string_view units);

// The unit at a place in that order (from 0), or none past the last.
std::optional<std::string_view> unit_at(int index);

// The unit after this one on the units button: Grams, Milligrams, Ounce, Pounds, Grams, ...
std::string_view next_unit(std::string_view units);

}  // namespace quillo::shell
