// The value field's text: which answers it takes, and how its text reads as a number.
#include "converter/value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quillo::converter {
namespace {

using widgets::Verdict;

// The answer is trimmed before it is judged, so " 2.5 " is stored as "2.5" and an answer of blanks
// alone counts as empty. Letters pass here, while a sign or a percent mark is refused.
TEST(CheckValueAnswer, TrimsThenRefusesSymbolsOnly) {
    const std::pair<const char*, Verdict> cases[] = {
        {" 2.5 ", Verdict::store("2.5")},
        {"1000", Verdict::store("1000")},
        {"1,5", Verdict::store("1,5")},
        {"abc", Verdict::store("abc")},  // not a number, but no symbol: Convert says so
        {"", Verdict::keep()},
        {"   ", Verdict::keep()},
        {"-5", Verdict::refuse("Error: value contains symbols!")},
        {"+5", Verdict::refuse("Error: value contains symbols!")},
        {"5%", Verdict::refuse("Error: value contains symbols!")},
    };
    for (const auto& [answer, verdict] : cases) EXPECT_EQ(check_value_answer(answer), verdict) << "'" << answer << "'";
}

TEST(ReadValue, ReadsDigitsWithOneDecimalMark) {
    const std::pair<const char*, double> numbers[] = {
        {"1", 1}, {"2.5", 2.5}, {" 2.5 ", 2.5}, {"1,5", 1.5}, {"0,25", 0.25}, {".5", 0.5},
        {"5.", 5}, {"007", 7}, {"0.001", 0.001}, {"12345678901234567890", 12345678901234567890.0},
    };
    for (const auto& [text, value] : numbers) {
        // The comparison below is exact: "0.001" must read as the very double that the literal
        // 0.001 gives, not merely one close to it.
        const auto got = read_value(text);
        ASSERT_TRUE(got.has_value()) << text;
        EXPECT_EQ(*got, value) << text;
    }
    // A comma and a point together are refused in either order, so neither mark is taken for
    // grouping. "5\t" shows that a tab is not trimmed as spaces are.
    for (const char* text : {"", " ", ".", ",", "abc", "1a", "1 5", "1.2.3", "1,2,3", "1,000.5", "1.000,5", "1e5",
                             "0x10", "inf", "nan", "5\t"})
        EXPECT_FALSE(read_value(text).has_value()) << "'" << text << "'";
}

TEST(ReadValue, ANumberBeyondTheRangeOfRealsReadsAsInfinityOrZero) {
    EXPECT_EQ(read_value(std::string(400, '9')), std::numeric_limits<double>::infinity());
    // 400 zeros and then a 1 is 10^-401, below the smallest double, yet it still has a value, 0.
    const auto tiny = read_value("0." + std::string(400, '0') + "1");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0);
}


}  // namespace
}  // namespace quillo::converter
