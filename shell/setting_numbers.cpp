#include "shell/setting_numbers.h"

#include <cmath>

#include "shell/helpers.h"

namespace quillo::shell {

namespace {
constexpr int kMaxDecimals = 3;
}

double setting_amount(std::string_view text) {
    const double value = shell::text_number(text);
    return std::isfinite(value) && value > 0 ? value : 0;
}

int setting_decimals(std::string_view text) {
    const double value = std::trunc(shell::text_number(text));
    // Compared as reals first: a huge or non-finite value must not reach the int conversion.
    if (!(value > 0)) return 0;
    if (value >= kMaxDecimals) return kMaxDecimals;
    return static_cast<int>(value);
}

}  // namespace quillo::shell
