#include "converter/value_text.h"

#include <algorithm>
#include <limits>
#include <locale>
#include <sstream>

#include "shell/helpers.h"

namespace quillo::converter {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

widgets::Verdict check_value_answer(std::string_view answer) {
    const std::string trimmed = shell::trim(answer);
    if (trimmed.empty()) return widgets::Verdict::keep();
    if (shell::has_symbols(trimmed)) return widgets::Verdict::refuse(kSymbolsMessage);
    return widgets::Verdict::store(trimmed);
}

std::optional<double> read_value(std::string_view text) {
    std::string number = shell::trim(text);
    if (number.find('.') == std::string::npos && std::count(number.begin(), number.end(), ',') == 1)
        std::replace(number.begin(), number.end(), ',', '.');

    std::size_t digits = 0, points = 0;
    for (char c : number) {
        if (is_digit(c)) ++digits;
        else if (c == '.') ++points;
        else return std::nullopt;
    }
    if (digits == 0 || points > 1) return std::nullopt;

    // The classic locale reads "." as the point whatever the user's locale.
    std::istringstream in(number);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail()) {
        // A checked text fails only by leaving the range of reals: upwards when its whole part
        // has a digit other than 0, else downwards.
        const std::string whole = number.substr(0, number.find('.'));
        return whole.find_first_not_of('0') == std::string::npos ? 0 : std::numeric_limits<double>::infinity();
    }
    return value;
}


}  // namespace quillo::converter
