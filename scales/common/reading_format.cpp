#include "scales/common/reading_format.h"

#include <cmath>
#include <cstdio>

#include "shell/display_units.h"
#include "shell/setting_numbers.h"

namespace quillo::scales {

std::string reading_format(double weight_mg, std::string_view units, std::string_view decimals) {
    double value = shell::mg_to_unit(weight_mg, units);
    if (!std::isfinite(value)) value = 0;
    const int digits = shell::setting_decimals(decimals);
    const int n = std::snprintf(nullptr, 0, "%.*f", digits, value);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(out.data(), out.size() + 1, "%.*f", digits, value);
    if (out.size() > 1 && out.front() == '-' && out.find_first_not_of("0.", 1) == std::string::npos)
        out.erase(0, 1);
    return out;
}

std::string spoken_reading(double weight_mg, std::string_view units, std::string_view decimals) {
    return reading_format(weight_mg, units, decimals) + " " + std::string(shell::display_unit(units));
}

}  // namespace quillo::scales
