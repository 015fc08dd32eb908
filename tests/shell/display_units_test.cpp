#include "shell/display_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo::shell {
namespace {

TEST(WeightUnits, TheButtonCyclesThroughTheFourAndBack) {
    std::string unit = "Grams";
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) seen.push_back(unit = std::string(next_unit(unit)));
    EXPECT_EQ(seen, (std::vector<std::string>{"Milligrams", "Ounce", "Pounds", "Grams"}));
}

TEST(WeightUnits, AnUnknownUnitCountsAsGrams) {
    EXPECT_EQ(display_unit("Kilos"), "Grams");
    EXPECT_EQ(display_unit("Ounce"), "Ounce");
    EXPECT_EQ(next_unit("Kilos"), "Milligrams");
    EXPECT_EQ(mg_to_unit(6000, "Kilos"), 6);
}

TEST(WeightUnits, FactorsFromMilligrams) {
    EXPECT_EQ(mg_to_unit(6000, "Grams"), 6);
    EXPECT_EQ(mg_to_unit(6000, "Milligrams"), 6000);
    EXPECT_DOUBLE_EQ(mg_to_unit(6000, "Ounce"), 0.21162);
    EXPECT_DOUBLE_EQ(mg_to_unit(6000, "Pounds"), 0.0132276);
}

}  // namespace
}  // namespace quillo::shell
