/*
 * Converts in two steps through grams, looking each unit up by exact name. One table entry serves
 * both directions, since from_grams applies the inverse of the operation to_grams uses. For
 * example, 2 Kilograms become 2 * 1000 = 2000 grams, then 2000 * 1000 = 2000000 Milligrams.
 */
#include "converter/conversion.h"

namespace quillo::converter {

const WeightUnit* find_weight_unit(std::string_view name) {
    for (const WeightUnit& u : kWeightUnits)
        if (u.name == name) return &u;
    return nullptr;
}

double to_grams(double value, std::string_view unit) {
    const WeightUnit* u = find_weight_unit(unit);
    if (!u) return value;
    switch (u->to_grams) {
        case WeightUnit::Grams::divide: return value / u->factor;
        case WeightUnit::Grams::multiply: return value * u->factor;
        case WeightUnit::Grams::unchanged: break;
    }
    return value;
}

double from_grams(double grams, std::string_view unit) {
    const WeightUnit* u = find_weight_unit(unit);
    if (!u) return 0;
    // The cases are named for the way into grams, so divide multiplies here and multiply divides.
    switch (u->to_grams) {
        case WeightUnit::Grams::divide: return grams * u->factor;
        case WeightUnit::Grams::multiply: return grams / u->factor;
        case WeightUnit::Grams::unchanged: break;
    }
    return grams;
}

double convert(double value, std::string_view from, std::string_view to) {
    return from_grams(to_grams(value, from), to);
}

}  // namespace quillo::converter
