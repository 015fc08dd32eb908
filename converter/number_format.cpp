#include "converter/number_format.h"

#include <algorithm>

#include "platform/decimal_text.h"

namespace quillo::converter {
namespace {

bool ends_in_zero(const std::string& t) { return !t.empty() && t.back() == '0'; }

}  // namespace

std::string fixed_text(double x, int decimals) {
    if (x == 0) x = 0;  // a negative zero is written as zero
    return platform::write_fixed(x, std::clamp(decimals, 0, kMaxDecimals));
}

std::string parse_number(double x, int decimals) {
    std::string t = fixed_text(x, decimals);

    if (t.front() == '0' && ends_in_zero(t)) {
        for (int d = kMaxDecimals; d >= 2; --d) {
            t = fixed_text(x, d);
            if (!ends_in_zero(t)) break;
        }
        return t;
    }

    if (t.find('.') != std::string::npos && ends_in_zero(t)) {
        t = fixed_text(x, kMaxDecimals);
        // The cut keeps about 15 significant characters; it never falls inside the whole part,
        // which would turn 100000000000000 into 1 once the zeros go.
        t.resize(std::max(kKeptCharacters, t.find('.') + 1));
        while (ends_in_zero(t)) t.pop_back();
        if (t.back() == '.') t.pop_back();
        return t;
    }

    return t;
}

}  // namespace quillo::converter
