#include "shell/setting_numbers.h"

#include <cmath>

#include "shell/helpers.h"

namespace quillo::shell {

double setting_amount(std::string_view text) {
    const double value = shell::text_number(text);
    return std::isfinite(value) && value > 0 ? value : 0;
}

int setting_decimals(std::string_view text) {
    const double value = std::trunc(shell::text_number(text));
    // Compared as reals first: a huge or non-finite value must not reach the int conversion.
    if (!(value > 0)) return 0;
    if (value >= kMostDecimals) return kMostDecimals;
    return static_cast<int>(value);
}

int quarter_turn(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    // Reduced before any conversion, so a huge value never reaches the int.
    double within_turn = std::fmod(degrees, 360);
    if (within_turn < 0) within_turn += 360;
    const int quarters = static_cast<int>(std::round(within_turn / 90));  // 0 .. 4
    return quarters % 4 * 90;
}

}  // namespace quillo::shell
