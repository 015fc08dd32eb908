#include "shell/setting_numbers.h"

#include <gtest/gtest.h>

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
    const std::vector<std::pair<std::string, int>> cases = {
        {"2", 2}, {"0", 0},  {"3", 3},   {"4", 3},    {"", 0},          {"x", 0},
        {"-2", 0}, {"1.9", 1}, {"2abc", 2}, {"1e999", 3}, {"99999999999999999999", 3},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(setting_decimals(text), want) << "text \"" << text << "\"";
}

}  // namespace
}  // namespace quillo::shell
