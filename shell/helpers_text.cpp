// The pure text helpers: trimming, parts of a divided text, text to number and back, the
// symbol test, the query-string encoding and the shortening of long field values.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/decimal_text.h"
#include "platform/utf8.h"
#include "shell/helpers.h"

namespace quillo::shell {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of `s` ([sign] digits [. digits] [exponent]), 0
// when there is none. Hexadecimal, "inf" and "nan" are not numbers here.
std::size_t number_prefix(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// `number` is a whole decimal number as number_prefix measured it.
double decimal_value(std::string_view number) { return platform::read_decimal(number).value; }

std::string_view skip_leading_blanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    return s.substr(i);
}

}  // namespace

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string string_split_get(std::string_view text, char divider, int part) {
    if (part < 1) part = 1;
    for (int n = 1;; ++n) {
        const std::size_t at = text.find(divider);
        if (n == part) return std::string(text.substr(0, at));
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + 1);
    }
}

bool has_symbols(std::string_view text) {
    static constexpr std::string_view kSymbols = ":'&@=%*#~?/|\\$!-()<+\"";
    return text.find_first_of(kSymbols) != std::string_view::npos;
}

std::string url_encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case ' ': out += "%20"; break;
            case ':': out += "%3A"; break;
            case '.': out += "%2E"; break;
            case '/': out += "%2F"; break;
            default: out += c;
        }
    }
    return out;
}

double text_number(std::string_view text) {
    const std::string_view rest = skip_leading_blanks(text);
    const std::size_t n = number_prefix(rest);
    return n == 0 ? 0 : decimal_value(rest.substr(0, n));
}

std::optional<double> number_from_text(std::string_view text) {
    std::string_view rest = skip_leading_blanks(text);
    while (!rest.empty() && is_blank(rest.back())) rest.remove_suffix(1);
    const std::size_t n = number_prefix(rest);
    if (n == 0 || n != rest.size()) return std::nullopt;
    const double value = decimal_value(rest);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Within this share of a value (or of 1, near zero) of a whole number, the value counts as
// that whole number: a difference of two run-clock readings, or a factor read back from the
// file, that misses it only by a rounding error in the last bits must still show as whole.
constexpr double kWholeTolerance = 1e-9;

std::string number_text(double value) {
    const double nearest = std::round(value);
    const bool whole = std::isfinite(value) &&
                       std::abs(value - nearest) <= kWholeTolerance * std::max(1.0, std::abs(value));
    std::string out = whole ? platform::write_fixed(nearest, 0) : platform::write_fixed(value, 2);
    // A value that rounds to zero shows as zero, whatever its sign.
    if (out.size() > 1 && out.front() == '-' && out.find_first_not_of("0.", 1) == std::string::npos)
        out.erase(0, 1);
    return out;
}

namespace {
constexpr std::size_t kLongestShown = 15, kKeptWhenCut = 14;
}  // namespace

std::string shortened_value(std::string_view text) {
    std::size_t count = 0, cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (platform::is_utf8_continuation(text[i])) continue;
        if (count == kKeptWhenCut) cut = i;
        ++count;
    }
    if (count <= kLongestShown) return std::string(text);
    return std::string(text.substr(0, cut)) + "..";
}

}  // namespace quillo::shell
