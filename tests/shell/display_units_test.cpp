/*
 * Checks the weight units by name: their cycling order, their factors from milligrams and the way
 * back. A name outside the four is treated as Grams throughout.
 */
#include "shell/display_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo::shell {
namespace {

TEST(WeightUnits, TheButtonCyclesThroughTheFourAndBack) {
    std::string unit = "Grams";
    std::vector<std::string> seen;
    // Each answer is fed in as the next question, so the fourth step from Grams must arrive at
    // Grams again.
    for (int i = 0; i < 4; ++i) seen.push_back(unit = std::string(next_unit(unit)));
    EXPECT_EQ(seen, (std::vector<std::string>{"Milligrams", "Ounce", "Pounds", "Grams"}));
}

TEST(WeightUnits, AnUnknownUnitCountsAsGrams) {
    EXPECT_EQ(display_unit("Kilos"), "Grams");
    EXPECT_EQ(display_unit("Ounce"), "Ounce");
    // Kilos counts as Grams, so the step after it is the one after Grams.
    EXPECT_EQ(next_unit("Kilos"), "Milligrams");
    EXPECT_EQ(mg_to_unit(6000, "Kilos"), 6);
}

TEST(WeightUnits, FactorsFromMilligrams) {
    EXPECT_EQ(mg_to_unit(6000, "Grams"), 6);
    EXPECT_EQ(mg_to_unit(6000, "Milligrams"), 6000);
    // 6000 x 0.00003527 = 0.21162.
    EXPECT_DOUBLE_EQ(mg_to_unit(6000, "Ounce"), 0.21162);
    EXPECT_DOUBLE_EQ(mg_to_unit(6000, "Pounds"), 0.0132276);
}

// An amount typed in the display unit becomes milligrams by the same factors, divided; an unknown
// unit takes it as grams, as the readouts show it.
TEST(WeightUnits, AmountsInTheUnitBackToMilligrams) {
    struct Case {
        const char* units;
        double amount, mg;
    };
    for (const Case& c : {Case{"Grams", 5, 5000}, Case{"Milligrams", 5, 5}, Case{"Ounce", 1, 1 / 0.00003527},
                          Case{"Pounds", 1, 1 / 0.0000022046}, Case{"Kilos", 5, 5000}}) {
        EXPECT_DOUBLE_EQ(unit_to_mg(c.amount, c.units), c.mg) << c.units;
        // Going there and back must return the typed amount, which fails if the two directions use
        // different factors.
        EXPECT_DOUBLE_EQ(mg_to_unit(unit_to_mg(c.amount, c.units), c.units), c.amount) << c.units;
    }
}

}  // namespace
}  // namespace quillo::shell
