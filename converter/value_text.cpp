/*
 * Sorts typed answers into keep, refuse or store, and separately turns stored text into a number.
 * Storing is the looser test, so read_value has to check the text again.
 */
#include "converter/value_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/decimal_text.h"
#include "shell/helpers.h"

namespace quillo::converter {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

widgets::Verdict check_value_answer(std::string_view answer) {
    const std::string trimmed = shell::trim(answer);
    // Tested after trimming, so an answer of blanks alone also keeps the old value.
    if (trimmed.empty()) return widgets::Verdict::keep();
    if (shell::has_symbols(trimmed)) return widgets::Verdict::refuse(kSymbolsMessage);
    return widgets::Verdict::store(trimmed);
}

std::optional<double> read_value(std::string_view text) {
    std::string number = shell::trim(text);
    // Must run before the loop, which accepts only points. "1,5" becomes "1.5"; "1,234.5" already
    // has a point, so its comma stays and the loop rejects it.
    if (number.find('.') == std::string::npos && std::count(number.begin(), number.end(), ',') == 1)
        std::replace(number.begin(), number.end(), ',', '.');

    std::size_t digits = 0, points = 0;
    for (char c : number) {
        if (is_digit(c)) ++digits;
        else if (c == '.') ++points;
        else return std::nullopt;
    }
    // A lone "." has no digit and "1.2.3" has two points; ".5" and "5." pass.
    if (digits == 0 || points > 1) return std::nullopt;

    const platform::DecimalRead read = platform::read_decimal(number);
    // A checked text fails only by leaving the range of reals: upwards to infinity, downwards to 0.
    if (read.out_of_range && std::isinf(read.value)) return std::numeric_limits<double>::infinity();
    return read.value;
}


}  // namespace quillo::converter
