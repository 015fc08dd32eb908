// The weight formula on the cases that tell its reading apart: the second view's distance is
// multiplied by the span ratio, never divided; a beam that goes up weighs negative; a first
// view without a reference span has no weight at all.
#include "scales/visual/visual_weight.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "scales/common/reading_format.h"

namespace quillo::visual {
namespace {

struct WeightCase {
    std::string name;
    VisualMarks marks;
    double calibrated_visual;
    std::optional<double> shift;  // nullopt: no value
    std::optional<double> weight_mg;
};

// Named by its case alone, so CTest's test names stay short and the same on every run.
void PrintTo(const WeightCase& c, std::ostream* out) { *out << c.name; }

// The marks as the screen opens them (H = 1137): spans of 200, lines 100 above the bottom.
constexpr double kMid = 1137.0 / 2;
constexpr VisualMarks kOpening{kMid - 100, kMid, kMid + 100, kMid - 100, kMid, kMid + 100};

VisualMarks with_line2(double line2) {
    VisualMarks m = kOpening;
    m.line2 = line2;
    return m;
}

const std::vector<WeightCase>& cases() {
    static const std::vector<WeightCase> all = {
        {"line2 10 down reads 10 x 600 mg", with_line2(kMid + 10), 600, 10, 6000},
        {"OK twice without moving weighs nothing", kOpening, 600, 0, 0},
        {"a second span 1.5 times the first multiplies", {300, 400, 500, 100, 340, 400}, 600, 10, 6000},
        {"line2 above line weighs negative", with_line2(kMid - 10), 600, -10, -6000},
        {"the factor scales in proportion", with_line2(kMid + 5), 600, 5, 3000},
        {"a first span of 0 has no value", {400, 380, 400, 300, 350, 400}, 600, std::nullopt, std::nullopt},
    };
    return all;
}

class VisualWeight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(VisualWeight, ShiftAndWeight) {
    const WeightCase& c = GetParam();
    EXPECT_EQ(visual_shift(c.marks), c.shift);
    shell::AppState s;
    s.calibrated_visual = c.calibrated_visual;
    s.weight = 123;
    EXPECT_EQ(visual_get_weight(s, c.marks), c.weight_mg.has_value());
    EXPECT_DOUBLE_EQ(s.weight, c.weight_mg.value_or(123)) << "no value leaves the weight as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, VisualWeight, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<WeightCase>& info) {
                             std::string n;
                             for (char ch : info.param.name) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

TEST(VisualWeightReading, SixThousandMilligramsShowAsSixGrams) {
    shell::AppState s;
    s.calibrated_visual = 600;
    ASSERT_TRUE(visual_get_weight(s, with_line2(kMid + 10)));
    EXPECT_EQ(scales::reading_format(s.weight, "Grams", "2"), "6.00");
    ASSERT_TRUE(visual_get_weight(s, with_line2(kMid - 10)));
    EXPECT_EQ(scales::reading_format(s.weight, "Grams", "2"), "-6.00");
}

}  // namespace
}  // namespace quillo::visual
