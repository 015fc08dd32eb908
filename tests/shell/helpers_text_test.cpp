#include "shell/helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo::shell {
namespace {

TEST(HelpersText, Trim) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  a b  ", "a b"}, {"   ", ""}, {"", ""}, {"abc", "abc"},
        {" \tx\n ", "\tx\n"},  // only the space counts
        {"a  ", "a"}, {"  a", "a"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(trim(in), want) << "trim of \"" << in << "\"";
}

TEST(HelpersText, StringSplitGet) {
    struct Case {
        std::string text;
        int part;
        std::string want;
    };
    // Parts count from 1, and 0 or a negative number gives the first part. An empty part still
    // counts, so "a||b" has three parts with "b" as the third. A part ends at the next divider,
    // which is why the address loses its "|2".
    const std::vector<Case> cases = {
        {"a||b", 1, "a"}, {"a||b", 2, ""}, {"a||b", 3, "b"},
        {"x|y", 0, "x"},  {"x|y", 1, "x"}, {"x|y", 2, "y"},
        {"", 1, ""},      {"a|", 2, ""},   {"|a", 1, ""},
        {"caption|https://x.example/?a=1|2", 2, "https://x.example/?a=1"},
        {"no divider", 1, "no divider"},
        {"x|y", 3, ""},  // past the last part
        {"x|y", -2, "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(string_split_get(c.text, '|', c.part), c.want) << "part " << c.part << " of \"" << c.text << "\"";
}

// Both readers take the leading number and give 0 for a text without one.
TEST(HelpersText, LeadingNumberReaders) {
    // Blanks and tabs before the number are skipped, and reading stops at the first character that
    // cannot continue it: "4.4.2" gives 4.4, and "1e" gives 1 because no digits follow the e. Hex,
    // inf and nan are not numbers here.
    const std::vector<std::pair<std::string, double>> cases = {
        {"12abc", 12}, {"2.5", 2.5}, {"abc", 0}, {"", 0}, {"-5", -5}, {"+7", 7},
        {"1e3", 1000}, {"1e", 1}, {"  6000", 6000}, {"\t20", 20}, {".5", 0.5}, {"5.", 5},
        {"4.4.2", 4.4}, {"-", 0}, {".", 0}, {"0x1A", 0}, {"inf", 0}, {"nan", 0}, {"1 2", 1},
        {"12", 12}, {"4.3", 4.3}, {"v4.1", 0}, {"-.", 0},
    };
    for (const auto& [in, want] : cases) {
        EXPECT_DOUBLE_EQ(text_number(in), want) << "text_number of \"" << in << "\"";
        EXPECT_DOUBLE_EQ(real2(in), want) << "real2 of \"" << in << "\"";
    }
}

// Stricter than the two readers above: blanks at the ends are allowed, but any other leftover
// gives no value, so "12abc" is refused where they read 12. A number too large for a double, such
// as 1e999, is refused too.
TEST(HelpersText, NumberFromTextNeedsTheWholeText) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"500", 500}, {" 2.5 ", 2.5}, {"-0", -0.0}, {"1e-300", 1e-300}, {"12abc", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"1e999", std::nullopt}, {"0x10", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(number_from_text(in), want) << "text \"" << in << "\"";
}

TEST(HelpersText, HasSymbols) {
    for (char c : std::string(":'&@=%*#~?/|\\$!-()<+\""))
        EXPECT_TRUE(has_symbols(std::string("12") + c + "3")) << "symbol " << c;
    for (const std::string text : {"", "6000", "4.5", "1,5", "a b", ">", ";", "[]", "{}", "Grams"})
        EXPECT_FALSE(has_symbols(text)) << "text \"" << text << "\"";
    EXPECT_TRUE(has_symbols("-5"));
}

TEST(HelpersText, UrlEncode) {
    // Only part of the punctuation is encoded: space, slash, colon and dot change, while &, ?, =
    // and % pass through. An already encoded text therefore keeps its percent signs.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Too many crashes/bugs", "Too%20many%20crashes%2Fbugs"},
        {"a:b.c", "a%3Ab%2Ec"},
        {"a&b?c=d%", "a&b?c=d%"},
        {"", ""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(url_encode(in), want) << "text \"" << in << "\"";
}

TEST(HelpersText, NumberText) {
    // A value within a tiny distance of a whole number is written without decimals, others with
    // two. 2.001 is too far from 2 for that and gives "2.00"; -0.001 rounds to zero and loses its
    // minus sign.
    const std::vector<std::pair<double, std::string>> cases = {
        {500, "500"}, {-3, "-3"}, {2.5, "2.50"}, {0.21, "0.21"}, {0, "0"}, {-0.0, "0"},
        {-0.001, "0.00"}, {1.005e-9, "0.00"}, {123456789, "123456789"}, {-2.499, "-2.50"},
        // A rounding error in the last bits does not make a whole number "2.00" or "-0".
        {2.000000000000001, "2"}, {1.9999999999999998, "2"},
        {500.00000000001, "500"}, {-1e-12, "0"}, {2.001, "2.00"}, {1999.99, "1999.99"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(number_text(in), want) << "value " << in;
}

TEST(HelpersText, ShortenedValue) {
    // Characters, not bytes: "\xC3\xA9" is two bytes in UTF-8.
    std::string accents;
    // Sixteen letters of two bytes make 32 bytes. The first 30 bytes are 15 letters and stay
    // whole; all 16 letters are cut to 14, which is 28 bytes, plus the dots.
    for (int i = 0; i < 16; ++i) accents += "\xC3\xA9";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"123456789012345", "123456789012345"},        // 15 characters stand as they are
        {"1234567890123456", "12345678901234.."},      // 16 are cut to 14 and ".."
        {"12345678901234567890", "12345678901234.."},
        {accents.substr(0, 30), accents.substr(0, 30)},
        {accents, accents.substr(0, 28) + ".."},
        {"\xC3\xA9" "bcdefghijklmnop", "\xC3\xA9" "bcdefghijklmn.."},  // a 2-byte letter counts once
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(shortened_value(in), want) << "text \"" << in << "\"";
}

}  // namespace
}  // namespace quillo::shell
