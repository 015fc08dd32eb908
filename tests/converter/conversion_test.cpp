// The conversion between the nine units: the worked conversions, the edge cases of the table,
// all 81 unit pairs over random values against a long double computation through grams, and
// the table's factors against GNU units.
#include "converter/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>

#include "converter/convert_weight.h"
#include "converter/number_format.h"

namespace quillo::converter {
namespace {

struct ConversionCase {
    const char* value;
    const char* from;
    const char* to;
    const char* result;  // with decimals "2"
};

TEST(ConvertTexts, GivesTheWorkedResults) {
    const ConversionCase cases[] = {
        {"1", "Milligrams", "Grams", "0.001"},
        {"1", "Pounds", "Grams", "453.59"},
        {"1", "Ounces", "Grams", "28.35"},
        {"1", "Grams", "Micrograms", "1000000"},
        {"0.5", "Grams", "Milligrams", "500"},
        {"1", "Kilograms", "Pounds", "2.2046244201837"},    // 13 decimals
        {"2", "Stones", "Pounds", "28.000022046244"},       // 12 decimals
        {"14", "Pounds", "Stones", "0.9999992126347"},      // 13 decimals, just below 1
        {"1", "Kilograms", "Ounces", "35.27"},
        {"1000", "Grams", "Grams", "1000"},
        {"0.001", "Grams", "Milligrams", "1"},
        // edge cases of the table
        {"1", "Micrograms", "Metric Ton", "0.000000000001"},
        {"1", "Micrograms", "Kilograms", "0.000000001"},     // 9 decimals, the last one 1
        {"5000", "Metric Ton", "Micrograms", "5000000000000000"},
        {"1", "Imperial Ton", "Grams", "1016046.91"},
        {"1", "Grams", "Carats", "0.00"},                    // a to-unit not in the table gives 0
        {"2.5", "Carats", "Milligrams", "2500"},             // a from-unit not in it counts as grams
        // how the value text reads
        {"1,5", "Grams", "Grams", "1.5"},
        {" 2.5 ", "Grams", "Grams", "2.5"},
        {".5", "Kilograms", "Grams", "500"},
    };
    for (const auto& c : cases) {
        const Conversion got = convert_texts(c.value, c.from, c.to, 2);
        EXPECT_EQ(got.result, c.result) << c.value << " " << c.from << " in " << c.to;
        EXPECT_EQ(got.error, "");
    }
}

TEST(ConvertTexts, RefusesAValueThatIsNotANumber) {
    for (const char* value : {"abc", "1 5", "1.2.3", "1,2,3", "1,000.5", "", "  ", ".", "1e5", "12kg"}) {
        const Conversion got = convert_texts(value, "Grams", "Grams", 2);
        EXPECT_EQ(got.result, "") << "'" << value << "'";
        EXPECT_EQ(got.error, "Error: value is not a number!") << "'" << value << "'";
    }
}

TEST(ConvertTexts, RefusesAValueOrResultTooLargeToHold) {
    const std::string huge_value(400, '9');
    EXPECT_EQ(convert_texts(huge_value, "Grams", "Grams", 2).error, "Error: value is too large!");
    const std::string near_the_top = "1" + std::string(305, '0');  // 10^305 t is more than any real in µg
    EXPECT_EQ(convert_texts(near_the_top, "Metric Ton", "Micrograms", 2).error, "Error: value is too large!");
    EXPECT_EQ(convert_texts(near_the_top, "Micrograms", "Metric Ton", 2).error, "");
}

TEST(Convert, AppliesTheTableAsWritten) {
    // A division by 1000000, not a multiplication by 0.000001: the two differ in the last bit.
    EXPECT_EQ(to_grams(3, "Micrograms"), 3 / 1000000.0);
    EXPECT_EQ(from_grams(7, "Stones"), 7 / 6350.293);
    EXPECT_EQ(convert(1, "Kilograms", "Pounds"), 1 * 1000.0 / 453.592);
    EXPECT_EQ(convert(5, "Ounces", "Nothing"), 0);
    EXPECT_EQ(convert(5, "Nothing", "Grams"), 5);
}

// Every pair goes through grams: the value's grams over one target unit's grams, each as the
// unit's own conversion to grams gives it (pinned by the worked results and GNU units below),
// worked in long double; the conversion back from grams and the pairing are what this checks.
long double reference_result(long double v, const std::string& from, const std::string& to) {
    const long double from_one = to_grams(1, from), to_one = to_grams(1, to);
    return v * from_one / to_one;
}

std::size_t decimals_in(const std::string& text) {
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

TEST(Convert, AgreesWithALongDoubleComputationForEveryPair) {
    std::mt19937_64 random(20261224);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-9, 15);
    const std::regex plain_number("[0-9]+(\\.[0-9]+)?");
    int checked = 0;
    for (int i = 0; i < 150; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        for (const WeightUnit& from : kWeightUnits) {
            for (const WeightUnit& to : kWeightUnits) {
                const std::string f(from.name), t(to.name);
                const long double want = reference_result(v, f, t);
                const double got = convert(v, from.name, to.name);
                EXPECT_LE(std::fabs(got - want), std::fabs(want) * 1e-15L) << v << " " << f << " in " << t;

                // The text: a plain number within its last kept digit of the exact value.
                const std::string text = parse_number(got, 2);
                ASSERT_TRUE(std::regex_match(text, plain_number)) << text;
                EXPECT_LE(decimals_in(text), 15u) << text;
                const long double shown = std::strtold(text.c_str(), nullptr);
                const long double allowed = std::pow(10.0L, -static_cast<long double>(decimals_in(text))) +
                                            std::fabs(want) * 1e-15L;
                EXPECT_LE(std::fabs(shown - want), allowed) << v << " " << f << " in " << t << ": " << text;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 150 * 81);
}

// The factors against GNU units (Debian package "units", set up by tools/install-deps): each
// is a rounded value, at worst the ounce's 28.35 g against 28.349523125 g, 1.7 in 100000,
// which the page's "Values are approximate.." admits.
TEST(Convert, FactorsAgreeWithGnuUnits) {
    constexpr double kAdmitted = 2e-5;
    const std::pair<const char*, const char*> names[] = {
        {"Micrograms", "microgram"}, {"Milligrams", "milligram"}, {"Grams", "gram"},
        {"Kilograms", "kilogram"},   {"Stones", "stone"},         {"Pounds", "pound"},
        {"Ounces", "ounce"},         {"Metric Ton", "tonne"},     {"Imperial Ton", "longton"},
    };
    for (const auto& [ours, theirs] : names) {
        const std::string cmd = std::string("units -t -d 15 '1 ") + theirs + "' gram 2>/dev/null";
        FILE* pipe = popen(cmd.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[128] = {};
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        const int status = pclose(pipe);
        ASSERT_TRUE(read && status == 0) << "GNU units did not answer '" << cmd
                                         << "'; install it with tools/install-deps";
        const double grams = std::strtod(line, nullptr);
        EXPECT_NEAR(to_grams(1, ours), grams, grams * kAdmitted) << ours << " against " << theirs;
    }
}

}  // namespace
}  // namespace quillo::converter
