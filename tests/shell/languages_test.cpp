/*
 * Checks language tables from the code that names one to the text it yields. The first tests call
 * the code check and the parser directly; the fixture then runs nat_set, nat and nat_destroy on an
 * app over a temporary folder. nat_set reports through AppState::natlangmap, which stays empty
 * when nothing loads, and nat reads that table.
 */
#include "shell/languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assembly/host.h"
#include "shell/app.h"
#include "support/headless_store.h"

namespace quillo::shell {
namespace {

using Table = std::map<std::string, std::string>;

TEST(Language, CodesThatMayNameAFile) {
    // The longest code here has 16 characters, the most that is accepted; the next list holds the
    // same code with one more, 17, and it is refused.
    for (const std::string code : {"EN", "en", "pt-BR", "zh_Hant", "x", "0123456789abcdef"})
        EXPECT_TRUE(valid_language_code(code)) << "code \"" << code << "\" should be accepted";
    for (const std::string code : {"", "../x", "0123456789abcdefg", "e n", "EN.nat/..", "a/b", "a\\b",
                                   ".", "..", "EN.nat", "\xC3\xA9"})
        EXPECT_FALSE(valid_language_code(code)) << "code \"" << code << "\" should be refused";
}

TEST(Language, ObjectOverSeveralLinesLoadsLikeOneLine) {
    const auto one_line = parse_language_file(R"({"hello":"Hello","bye":"Bye"})");
    const auto spread = parse_language_file("{\n  \"hello\": \"Hello\",\r\n  \"bye\": \"Bye\"\n}\n");
    ASSERT_TRUE(one_line.has_value());
    // Table is a sorted map, so the order of members in the file plays no part in the comparison.
    EXPECT_EQ(*one_line, (Table{{"bye", "Bye"}, {"hello", "Hello"}}));
    EXPECT_EQ(spread, one_line);
}

TEST(Language, LineBreakInsideAStringIsLost) {
    // The \n is a real line break inside the string, which strict JSON forbids. The file must
    // still load, with the two halves joined and no blank put between them.
    EXPECT_EQ(parse_language_file("{\"k\":\"two\nlines\"}"), (Table{{"k", "twolines"}}));
}

TEST(Language, NonStringMembersAreSkipped) {
    EXPECT_EQ(parse_language_file(R"({"a":"A","n":1,"o":{"x":"y"},"l":["z"],"z":null,"t":true})"),
              (Table{{"a", "A"}}));
}

TEST(Language, InvalidJsonOrNonObjectLoadsNothing) {
    for (const std::string text : {"", "{", "{\"a\":}", "[\"a\"]", "\"text\"", "42", "null",
                                   "{\"a\":\"A\"} trailing", "\x00\xFF"})
        EXPECT_EQ(parse_language_file(text), std::nullopt) << "file " << testing::PrintToString(text);
}

// An app whose storage area is a fresh folder under base/, so a code that climbs out of it has
// somewhere to land.
class LanguageFiles : public testing::Test {
protected:
    void put(const std::string& name, const std::string& text) { base_.write("data/" + name, text); }

    // Members are built in this order and destroyed in reverse: the platform needs the folder and
    // the metrics, the host needs the platform, and the two references point into the host.
    testing_support::TempFolder base_;
    testing_support::FlatMetrics metrics_;
    platform::headless::HeadlessPlatform platform_{base_.file("data"), metrics_};
    assembly::Host host_{platform_};
    AppState& state_ = host_.state();
    App& app_ = host_.app();
};

TEST_F(LanguageFiles, LoadsTheCodesFileAndLooksTextsUp) {
    put("EN.nat", "{\"hello\":\"Hello\",\n\"bye\":\"Bye\"}\n");
    nat_set(app_, "EN");
    ASSERT_TRUE(state_.natlangmap.has_value()) << "EN.nat should have loaded";
    EXPECT_EQ(nat(app_, "hello"), "Hello");
    EXPECT_EQ(nat(app_, "missing"), std::nullopt);
}

TEST_F(LanguageFiles, MissingOrBadFileLoadsNothing) {
    put("BAD.nat", "{\"hello\": }");
    put("LIST.nat", "[\"hello\"]");
    // XX has no file at all, BAD is not valid JSON, and LIST is valid JSON but an array.
    for (const std::string code : {"XX", "BAD", "LIST"}) {
        nat_set(app_, code);
        EXPECT_FALSE(state_.natlangmap.has_value()) << "code " << code << " should load nothing";
        EXPECT_EQ(nat(app_, "hello"), std::nullopt);
    }
}

TEST_F(LanguageFiles, CodesThatNameOtherFilesLoadNothing) {
    // Each file holds a good table, so a code that wrongly reached one would load it and fail the
    // test; without the files, a plain missing file would pass.
    const std::string table = "{\"hello\":\"Hello\"}";
    base_.write("x.nat", table);  // beside the storage area
    put(".nat", table);
    put("a/b.nat", table);
    put("e n.nat", table);
    put("0123456789abcdefg.nat", table);
    put("EN.nat", table);
    for (const std::string code : {"../x", "", "a/b", "e n", "0123456789abcdefg", "EN.nat/..", "EN\n"}) {
        nat_set(app_, code);
        EXPECT_FALSE(state_.natlangmap.has_value()) << "code " << testing::PrintToString(code) << " loaded a table";
    }
}

TEST_F(LanguageFiles, DestroyFreesOnlyWhenALanguageIsSet) {
    put("EN.nat", "{\"hello\":\"Hello\"}");
    nat_set(app_, "EN");
    nat_destroy(app_);
    EXPECT_TRUE(state_.natlangmap.has_value()) << "with no program_language the table stays";
    // nat_set left program_language unset, so the test sets it by hand; the same call now drops
    // the table.
    state_.program_language = "EN";
    nat_destroy(app_);
    EXPECT_FALSE(state_.natlangmap.has_value());
    nat_destroy(app_);  // nothing loaded: nothing to free
    EXPECT_FALSE(state_.natlangmap.has_value());
}

}  // namespace
}  // namespace quillo::shell
