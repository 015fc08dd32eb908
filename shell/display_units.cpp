/*
 * Converts weights between milligrams and the display units through one table, whose row order
 * also sets the units button's cycle.
 */
#include "shell/display_units.h"

#include <cstddef>

namespace quillo::shell {
namespace {

struct Unit {
    std::string_view name;
    double multiplier, divisor;  // grams divide, so that 6000 mg is exactly 6
};

// In the units button's order; the first is the default.
constexpr Unit kUnits[] = {
    {"Grams", 1, 1000},
    {"Milligrams", 1, 1},
    {"Ounce", 0.00003527, 1},
    {"Pounds", 0.0000022046, 1},
};
constexpr std::size_t kUnitCount = sizeof kUnits / sizeof kUnits[0];

std::size_t unit_index(std::string_view units) {
    for (std::size_t i = 0; i < kUnitCount; ++i)
        if (kUnits[i].name == units) return i;
    // An unknown text falls to row 0, so the index returned is valid for the table.
    return 0;
}

}  // namespace

std::string_view display_unit(std::string_view units) { return kUnits[unit_index(units)].name; }

double mg_to_unit(double weight_mg, std::string_view units) {
    const Unit& u = kUnits[unit_index(units)];
    return weight_mg * u.multiplier / u.divisor;
}

double unit_to_mg(double amount, std::string_view units) {
    const Unit& u = kUnits[unit_index(units)];
    // The factors swap sides: 6 Grams is 6 * 1000 / 1, or 6000 mg.
    return amount * u.divisor / u.multiplier;
}

std::optional<std::string_view> unit_at(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kUnitCount) return std::nullopt;
    return kUnits[index].name;
}

// From Pounds, (3 + 1) % 4 gives 0, Grams again; an unknown text counts as Grams and gives
// Milligrams.
std::string_view next_unit(std::string_view units) { return kUnits[(unit_index(units) + 1) % kUnitCount].name; }

}  // namespace quillo::shell
