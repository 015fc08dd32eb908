#include "scales/common/reading_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quillo::scales {
namespace {

struct FormatCase {
    double mg;
    std::string units, decimals, want;
};

void expect_formats(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(reading_format(c.mg, c.units, c.decimals), c.want)
            << c.mg << " mg in \"" << c.units << "\" with decimals \"" << c.decimals << "\"";
}

TEST(ReadingFormat, SixGramsInTheFourUnits) {
    expect_formats({
        {6000, "Grams", "2", "6.00"},
        {6000, "Milligrams", "2", "6000.00"},
        {6000, "Ounce", "2", "0.21"},
        {6000, "Pounds", "2", "0.01"},
        {6000, "Grams", "0", "6"},
        {6000, "Milligrams", "0", "6000"},
        {6000, "Ounce", "0", "0"},
        {6000, "Pounds", "0", "0"},
        {6000, "Ounce", "3", "0.212"},
        {6000, "Pounds", "3", "0.013"},
        {1234.5, "Grams", "1", "1.2"},
        {0, "Grams", "2", "0.00"},
    });
}

TEST(ReadingFormat, OddSettingsStillGiveAPlainNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    expect_formats({
        {6000, "Kilos", "2", "6.00"},    // an unknown unit reads as Grams
        {6000, "", "2", "6.00"},
        {6000, "grams", "2", "6.00"},
        {6000, "Grams", "", "6"},        // an empty decimals setting: no decimals
        {6000, "Grams", "two", "6"},
        {6000, "Grams", "-1", "6"},
        {6000, "Grams", "9", "6.000"},   // at most three
        {6000, "Grams", "2.7", "6.00"},  // the whole part
        {6000, "Grams", " 1", "6.0"},
        {6000, "Grams", "99999999999999999999", "6.000"},
        {nan, "Grams", "2", "0.00"},
        {inf, "Milligrams", "1", "0.0"},
        {-0.001, "Grams", "2", "0.00"},  // never "-0.00"
    });
}

}  // namespace
}  // namespace quillo::scales
