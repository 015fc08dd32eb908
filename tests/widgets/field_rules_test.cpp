// Each field kind's rule as a table: the answer typed, and what it does to the value.
#include "widgets/field_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quillo::widgets {

// Lets GoogleTest print a verdict in words when a comparison fails. It stands outside the unnamed
// namespace because the lookup goes by the argument's type and would not search in there.
std::ostream& operator<<(std::ostream& os, const Verdict& v) {
    switch (v.kind) {
        case Verdict::Kind::store: return os << "store \"" << v.text << '"';
        case Verdict::Kind::keep: return os << "keep";
        case Verdict::Kind::refuse: return os << "refuse with \"" << v.text << '"';
    }
    // Reached only by a kind outside the three named ones; the stream comes back with nothing
    // added.
    return os;
}

namespace {

struct Case {
    const char* answer;
    Verdict expected;
};

// Takes the rule as a plain function pointer, so one loop serves the three field kinds. A mismatch
// does not stop the loop, and the typed answer in the message tells which row failed.
void check_table(Verdict (*rule)(std::string_view), const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(rule(c.answer), c.expected) << "answer \"" << c.answer << '"';
}

// A minus, plus or percent sign refuses the answer wherever it stands. Other answers are stored
// exactly as typed, apart from two: an empty one becomes 6000, and a single blank leaves the old
// value.
TEST(FieldRules, CalibrationWeight) {
    const Verdict symbols = Verdict::refuse("Error: contains symbols!");
    check_table(check_calweight, {
                                     {"250", Verdict::store("250")},
                                     {"6000", Verdict::store("6000")},
                                     {"-5", symbols},
                                     {"5+5", symbols},
                                     {"50%", symbols},
                                     {"", Verdict::store("6000")},
                                     {" ", Verdict::keep()},
                                     {"  ", Verdict::store("  ")},  // only one blank is a slip
                                     {"4.5", Verdict::store("4.5")},
                                     {"5,5", Verdict::store("5,5")},  // the comma is no symbol
                                     {"500>", Verdict::store("500>")},
                                 });
}

// Whole numbers above 3 are stored as 3, while smaller ones keep the typed form, so "03" stays
// "03". A single blank keeps the old value, but a blank after a digit, as in "2 ", is refused like
// a letter, a point or a sign.
TEST(FieldRules, DecimalPlaces) {
    const Verdict integer_only = Verdict::refuse("Error: Integer only!");
    check_table(check_decimals, {
                                    {"5", Verdict::store("3")},
                                    {"4", Verdict::store("3")},
                                    {"3", Verdict::store("3")},
                                    {"0", Verdict::store("0")},
                                    {"2", Verdict::store("2")},
                                    {"03", Verdict::store("03")},
                                    {"2.5", integer_only},
                                    {"two", integer_only},
                                    {"2 ", integer_only},
                                    {"-1", integer_only},
                                    {"1e1", integer_only},
                                    {" ", Verdict::keep()},
                                    {"", Verdict::store("")},  // the placeholder shows again
                                });
}

// A single blank is refused here, where the calibration weight and the decimal places keep the old
// value. An empty answer becomes "0", and a point needs a digit with it: "12.5" passes, "." does
// not.
TEST(FieldRules, StoredValue) {
    const Verdict numbers_only = Verdict::refuse("Error: Numbers only!");
    check_table(check_stored_value, {
                                        {"", Verdict::store("0")},
                                        {"12.5", Verdict::store("12.5")},
                                        {"500", Verdict::store("500")},
                                        {"abc", numbers_only},
                                        {" ", numbers_only},
                                        {"12g", numbers_only},
                                        {"-3", numbers_only},
                                        {".", numbers_only},
                                    });
}

// One matching character anywhere is enough, so "a1" has letters and "x0" has digits. An empty
// text has neither, and blanks, points, commas and semicolons count as neither.
TEST(FieldRules, LetterAndDigitTests) {
    EXPECT_TRUE(has_letters("a1"));
    EXPECT_TRUE(has_letters("Z"));
    EXPECT_FALSE(has_letters("12.5 ,;"));
    EXPECT_FALSE(has_letters(""));
    EXPECT_TRUE(has_digits("x0"));
    EXPECT_TRUE(has_digits("9"));
    EXPECT_FALSE(has_digits("abc ."));
    EXPECT_FALSE(has_digits(""));
}

}  // namespace
}  // namespace quillo::widgets
