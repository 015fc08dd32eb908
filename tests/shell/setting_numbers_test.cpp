/*
 * Checks how setting texts and angles become usable numbers, with one table of inputs and expected
 * results for each of three conversions. The tables mix plain values with malformed, negative and
 * overflowing ones, and a failure prints the input that caused it.
 */
#include "shell/setting_numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace quillo::shell {
namespace {

TEST(SettingNumbers, AmountsAreTheLeadingNumberAndNeverNegative) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"6000", 6000}, {"20", 20},   {"12.5", 12.5}, {"6000mg", 6000}, {" 20", 20}, {"", 0},
        {"abc", 0},     {"-5", 0},    {"1e999", 0},   {"0", 0},         {".5", 0.5}, {"mg6000", 0},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(setting_amount(text), want) << "text \"" << text << "\"";
}

TEST(SettingNumbers, DecimalsAreAWholeNumberFromZeroToThree) {
    // The fraction is cut off (1.9 gives 1) and the result is held to 0..3. An overflowing 1e999
    // therefore gives 3 here, whereas setting_amount gives 0 for it.
    const std::vector<std::pair<std::string, int>> cases = {
        {"2", 2}, {"0", 0},  {"3", 3},   {"4", 3},    {"", 0},          {"x", 0},
        {"-2", 0}, {"1.9", 1}, {"2abc", 2}, {"1e999", 3}, {"99999999999999999999", 3},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(setting_decimals(text), want) << "text \"" << text << "\"";
}

TEST(SettingNumbers, AnglesAreTheNearestQuarterTurn) {
    // Halfway angles go up: 45 gives 90 and -45 gives 0. 3000000000 is beyond a 32-bit int; it
    // leaves 120 after whole turns, nearest to 90, and its negative leaves 240, nearest to 270.
    const std::vector<std::pair<double, int>> cases = {
        {0, 0},     {90, 90},   {180, 180}, {270, 270}, {360, 0},     {45, 90},  {44.9, 0},
        {90.5, 90}, {-90, 270}, {-45, 0},   {405, 90},  {3000000000, 90}, {-3000000000, 270},
        {1e300, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& [degrees, want] : cases) EXPECT_EQ(quarter_turn(degrees), want) << degrees << " degrees";
}

}  // namespace
}  // namespace quillo::shell
