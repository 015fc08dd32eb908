// The shared text helpers on any text: trimming, the parts of a divided text, the symbol test,
// the query-string encoding and the text-to-number rules, with the number form a real is
// stored in reading back as the same number.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "shell/helpers.h"
#include "shell/profile.h"

namespace sh = quillo::shell;

namespace {

void check_trim(const std::string& text) {
    const std::string t = sh::trim(text);
    FUZZ_CHECK(t.empty() || (t.front() != ' ' && t.back() != ' '));
    // The result must be one unbroken piece of the input, so blanks inside it stay: "  a b " gives
    // "a b".
    FUZZ_CHECK(text.find(t) != std::string::npos);
    // Blanks are the space character alone; a text holding just a tab must not come out empty.
    FUZZ_CHECK(t.empty() == (text.find_first_not_of(' ') == std::string::npos));
    FUZZ_CHECK(sh::trim(t) == t);
}

// Splits the text in a plain second way and compares. The list starts with one empty part, so an
// empty text has one part and n is the number of dividers plus one.
void check_split(const std::string& text, char divider, int part) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == divider) parts.emplace_back();
        else parts.back() += c;
    }
    const auto n = static_cast<int>(parts.size());
    // For "a,b" divided at the comma n is 2: parts 0 and 1 both give "a", part 2 gives "b" and
    // part 3 an empty text.
    const auto wanted = [&](int p) { return p < 1 ? parts[0] : p <= n ? parts[p - 1] : std::string(); };
    // The drawn part may miss the edges, so both sides of the first and last part are tried every
    // time.
    for (int p : {part, 0, 1, n, n + 1}) FUZZ_CHECK(sh::string_split_get(text, divider, p) == wanted(p));
}

void check_symbols_and_encoding(const std::string& text) {
    static constexpr std::string_view kSymbols = ":'&@=%*#~?/|\\$!-()<+\"";
    FUZZ_CHECK(sh::has_symbols(text) == (text.find_first_of(kSymbols) != std::string::npos));
    const std::string encoded = sh::url_encode(text);
    FUZZ_CHECK(encoded.find_first_of(" :./") == std::string::npos);
    std::size_t changed = 0;
    for (char c : text) changed += c == ' ' || c == ':' || c == '.' || c == '/';
    FUZZ_CHECK(encoded.size() == text.size() + 2 * changed);
}

void check_numbers(const std::string& text) {
    const bool digits = text.find_first_of("0123456789") != std::string::npos;
    // Without a digit both readers must give 0, so words such as "inf" or "nan" cannot turn into
    // special values.
    if (!digits) FUZZ_CHECK(sh::real2(text) == 0 && sh::text_number(text) == 0);
    if (const auto n = sh::number_from_text(text)) {
        FUZZ_CHECK(std::isfinite(*n));
        // Where the strict reader accepts a text, the lenient one must give the same number. Where
        // it declines, text_number() is only held to not being NaN.
        FUZZ_CHECK(sh::text_number(text) == *n);
    }
    FUZZ_CHECK(!std::isnan(sh::text_number(text)));
}

// The comparison is exact, without a tolerance, so real_to_text() has to write enough digits to
// restore the same double.
void check_stored_real(double value) {
    const std::string text = sh::real_to_text(value);
    const auto back = sh::number_from_text(text);
    if (std::isfinite(value)) {
        FUZZ_CHECK(back.has_value() && *back == value);
        FUZZ_CHECK(!sh::number_text(value).empty());
    } else {
        FUZZ_CHECK(!back.has_value());  // reads as the key's default
    }
}

}  // namespace

// The divider, part and real are drawn first because the text then takes all the bytes that
// remain.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const char divider = in.ConsumeIntegral<char>();
    const int part = in.ConsumeIntegralInRange(-2, 40);
    const double value = in.ConsumeFloatingPoint<double>();
    const std::string text = in.ConsumeRemainingBytesAsString();
    check_trim(text);
    check_split(text, divider, part);
    check_symbols_and_encoding(text);
    check_numbers(text);
    check_stored_real(value);
    // The number read from the text goes through the same test, which reaches values that are
    // likely in typed texts but rare among drawn reals.
    check_stored_real(sh::text_number(text));
    return 0;
}
