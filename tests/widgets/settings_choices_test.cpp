// How a row of the settings lists becomes the stored text.
#include "widgets/settings_choices.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillo::widgets {
namespace {

TEST(SettingsChoices, UnitsByRow) {
    const std::vector<std::string> expected{"Grams", "Milligrams", "Ounce", "Pounds"};
    for (int i = 0; i < kUnitChoices; ++i) EXPECT_EQ(units_choice(i), expected[i]) << "row " << i;
    // The rows just outside 0 to 3 give an empty text, not a clamped neighbour.
    EXPECT_EQ(units_choice(-1), "");
    EXPECT_EQ(units_choice(4), "");
}

TEST(SettingsChoices, SensitivityByRow) {
    const std::vector<std::string> expected{"1", "2", "5", "8", "10", "20", "30", "40", "50", "60", "70", "80", "90"};
    // Stops here on a mismatch, because the loop indexes `expected` without a check and a larger
    // count would read past its end.
    ASSERT_EQ(static_cast<int>(expected.size()), kSensitivityChoices);
    for (int i = 0; i < kSensitivityChoices; ++i) EXPECT_EQ(sensitivity_choice(i), expected[i]) << "row " << i;
    // Thirteen rows run from 0 to 12, so 13 is the first one beyond the list.
    EXPECT_EQ(sensitivity_choice(-1), "");
    EXPECT_EQ(sensitivity_choice(13), "");
}

}  // namespace
}  // namespace quillo::widgets
