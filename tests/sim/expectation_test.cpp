// The comparisons of `expect`, and how a scenario line splits into words.
#include <gtest/gtest.h>

#include "apps/quillo-sim/expectation.h"
#include "apps/quillo-sim/scenario_words.h"

namespace quillo::sim {
namespace {

using nlohmann::json;

// The fixed snapshot that the paths below are resolved against. calfactor is a text and weight a
// number a hair off 6000, so the cases cover both a text read as a number and the tolerance.
const json kSnap = json::parse(R"({
  "room": "room0", "frame": 12, "ini": {"User": {"calfactor": "500", "units": "Grams"}},
  "texts": [{"text": "Almost done..", "x": 320, "y": 800}], "state": {"weight": 6000.0000000001},
  "opened": []})");

struct Case {
    const char* line;  // PATH OP VALUE
    bool holds;
};

TEST(Expectation, ComparesAsTheContractSays) {
    const Case cases[] = {
        {"room == room0", true},
        {"room == \"room0\"", true},
        {"room != room0", false},
        {"frame >= 12", true},
        {"frame < 12", false},
        {"ini.User.calfactor == 500", true},  // a stored text that reads as a number
        {"ini.User.units == Grams", true},
        {"ini.User.units == 500", false},
        {"state.weight == 6000", true},  // relative tolerance 1e-9
        {"texts.0.text contains done", true},
        {"texts.0.text matches Almost.*", true},
        {"texts.0.text matches Almost", false},  // the whole text must match
        {"texts.length == 1", true},
        {"room.length == 5", true},
        {"opened.length == 0", true},
        {"missing.path == null", true},
        {"texts.7.text == null", true},
    };
    for (const Case& c : cases) {
        // For "room == room0", args[0] is the path, args[1] the operator, and rest everything
        // after the word expect, path and operator included.
        const Words w = split_words(std::string("expect ") + c.line);
        std::string error;
        auto e = parse_expectation(w.args[0], w.args[1], w.rest, error);
        // Stops the test at a line that does not parse, since *e is read next.
        ASSERT_TRUE(e) << c.line << ": " << error;
        EXPECT_EQ(holds(*e, resolve_path(kSnap, e->path)), c.holds) << c.line;
    }
}

// The operator =~ is unknown and a lone parenthesis is no valid regular expression; both are
// refused while parsing, before there is a value to compare.
TEST(Expectation, RefusesUnknownOperatorsAndBadPatterns) {
    std::string error;
    EXPECT_FALSE(parse_expectation("room", "=~", "room =~ x", error));
    EXPECT_FALSE(parse_expectation("room", "matches", "room matches (", error));
}

TEST(ScenarioWords, TextArgumentsKeepInnerBlanksAndReadJsonStrings) {
    // Only the command word is dropped: the double blank inside and the blank at the end stay.
    EXPECT_EQ(split_words("dialog ok  two words ").rest, "ok  two words ");
    // The quotes let an answer be a single blank. A quoted empty text and no argument at all both
    // give an empty string.
    EXPECT_EQ(text_argument(tail("ok \" \"", 1)), " ");
    EXPECT_EQ(text_argument(tail("ok \"\"", 1)), "");
    EXPECT_EQ(text_argument(tail("ok", 1)), "");
    // The C++ literal holds a backslash and an n, which come back as one line break.
    EXPECT_EQ(unescape_body("a\\nb"), "a\nb");
}

}  // namespace
}  // namespace quillo::sim
