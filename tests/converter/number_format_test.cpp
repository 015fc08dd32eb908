// The converter's number form: the fixed-point text under it (rounding, the point, large and
// negative values) and the three ways parse_number trims it, from the worked results.
#include "converter/number_format.h"

#include <gtest/gtest.h>

#include <string>

#include "converter/value_text.h"
#include "support/comma_locale.h"

namespace quillo::converter {
namespace {

struct FixedCase {
    double x;
    int decimals;
    const char* text;
};

TEST(FixedText, RoundsToTheNearestWithAPointAndNoGrouping) {
    const FixedCase cases[] = {
        {2.5, 2, "2.50"},
        {453.592, 2, "453.59"},
        {453.592, 0, "454"},       // no point at all for 0 decimals
        {0.666, 2, "0.67"},
        {0.125, 2, "0.12"},        // an exact tie goes to the even digit
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {1.005, 2, "1.00"},        // just below 1.005 in binary: correctly rounded down
        {9.999, 2, "10.00"},       // the carry reaches the whole part
        {-1.5, 0, "-2"},
        {-0.001, 2, "-0.00"},
        {-0.0, 2, "0.00"},         // a negative zero is zero
        {0, 0, "0"},
        {1e-16, 15, "0.000000000000000"},
        {1000.0 / 453.592, 15, "2.204624420183777"},
        {1234567.0, 2, "1234567.00"},  // no grouping
        {1e20, 0, "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixed_text(c.x, c.decimals), c.text) << c.x << " with " << c.decimals;
}

TEST(FixedText, WritesEveryWholeDigitOfTheLargestReal) {
    const std::string t = fixed_text(1.7976931348623157e308, 15);
    EXPECT_EQ(t.find('.'), 309u);
    EXPECT_EQ(t.substr(0, 17), "17976931348623157");
    EXPECT_EQ(t.size(), 309u + 1 + 15);
}

struct ParseCase {
    double x;
    int decimals;
    const char* text;
};

TEST(ParseNumber, FollowsItsThreeBranches) {
    const ParseCase cases[] = {
        // worked results with decimals 2
        {2.5, 2, "2.5"},           // B
        {1000, 2, "1000"},         // B, the bare point goes
        {500, 2, "500"},           // B
        {0.001, 2, "0.001"},       // A
        {0.5, 2, "0.50"},          // A runs out of digits at 2 decimals
        {0, 2, "0.00"},            // A
        {1.0 / 3, 2, "0.33"},      // C
        {453.592, 2, "453.59"},    // C
        {1.5, 2, "1.5"},           // B trims where A keeps two decimals
        // with decimals 0
        {453.592, 0, "454"},       // C, no point
        {0.25, 0, "0.25"},         // A from "0"
        {10, 0, "10"},             // C
        // with decimals 3
        {2.5, 3, "2.5"},
        {0.0002, 3, "0.0002"},       // A from "0.000"
        {0.0005, 3, "0.001"},        // just above the tie in binary: C
        {1.2345, 3, "1.234"},      // C (1.2345 is just below the tie in binary)
        // the small end
        {1e-12, 2, "0.000000000001"},  // one microgram in metric tons still shows
        {1e-15, 2, "0.000000000000001"},
        {1e-16, 2, "0.00"},            // too small for 15 decimals
        {0.996, 2, "0.996"},       // F is 1.00: B, not A
        // the 10^13 cut: the 15 characters end at the point, the fraction goes
        {12345678901234.5, 2, "12345678901234"},
        {10000000000000.5, 2, "10000000000000"},
        // 10^14 and more keep every whole digit, and only them
        {1e14, 2, "100000000000000"},
        {100000000000000.5, 2, "100000000000000"},
        {5e15, 2, "5000000000000000"},
        {123456789012345.67, 2, "123456789012345.67"},  // C: as the setting writes it
        {1e20, 0, "100000000000000000000"},
        // negatives cannot be typed, but the form holds for them too
        {-2.5, 2, "-2.5"},
        {-1e14, 2, "-100000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_number(c.x, c.decimals), c.text) << c.x << " with " << c.decimals;
}

TEST(ParseNumber, KeepsAboutFifteenCharactersOfALongFraction) {
    // F(x, 2) is 2.20: branch B, 15 characters, 13 decimals
    EXPECT_EQ(parse_number(1000.0 / 453.592, 2), "2.2046244201837");
}

using CommaLocale = testing_support::CommaLocale;

TEST_F(CommaLocale, ThePointIsWrittenAndReadAsAPoint) {
    EXPECT_EQ(fixed_text(1234567.25, 2), "1234567.25");
    EXPECT_EQ(parse_number(2.5, 2), "2.5");
    EXPECT_EQ(parse_number(0.001, 2), "0.001");
    EXPECT_EQ(parse_number(1000.0 / 453.592, 2), "2.2046244201837");
    EXPECT_EQ(read_value("1.5"), 1.5);
    EXPECT_EQ(read_value("1,5"), 1.5);
}

}  // namespace
}  // namespace quillo::converter
