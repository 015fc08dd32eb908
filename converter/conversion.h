// The converter's nine units of weight and the conversion between them, by way of grams. The
// factors are the rounded values the converter has always used (an ounce is 28.35 g), applied
// exactly as the table says, in double precision: a division by 1000000 for micrograms, never a
// multiplication by its reciprocal, so every result is the same on every device.
#pragma once

#include <array>
#include <string_view>

namespace quillo::converter {

struct WeightUnit {
    std::string_view name;  // as the page shows it and the unit fields hold it
    enum class Grams { divide, unchanged, multiply } to_grams;  // what a value in it does to become grams
    double factor;
};

inline constexpr std::array<WeightUnit, 9> kWeightUnits{{
    {"Micrograms", WeightUnit::Grams::divide, 1000000},
    {"Milligrams", WeightUnit::Grams::divide, 1000},
    {"Grams", WeightUnit::Grams::unchanged, 1},
    {"Kilograms", WeightUnit::Grams::multiply, 1000},
    {"Stones", WeightUnit::Grams::multiply, 6350.293},
    {"Pounds", WeightUnit::Grams::multiply, 453.592},
    {"Ounces", WeightUnit::Grams::multiply, 28.35},
    {"Metric Ton", WeightUnit::Grams::multiply, 1000000},
    {"Imperial Ton", WeightUnit::Grams::multiply, 1016046.91},
}};

// The unit of that name, or nullptr.
const WeightUnit* find_weight_unit(std::string_view name);

// A value in `unit` as grams; a unit not in the table leaves the value as it is.
double to_grams(double value, std::string_view unit);
// Grams as a value in `unit`; a unit not in the table gives 0.
double from_grams(double grams, std::string_view unit);
// A value in `from` as a value in `to`.
double convert(double value, std::string_view from, std::string_view to);

}  // namespace quillo::converter
