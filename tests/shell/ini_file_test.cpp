/*
 * Takes ini text through parse_ini, IniDocument::set and serialize_ini, and checks both the values
 * read and the exact text written. Most tests go round in a circle: a document is written, parsed
 * again and compared through entries(), so a value that spills into another key or section shows
 * up. Two rules run through the cases: lines that cannot be read must not harm their neighbours,
 * and a write must keep what it did not change. Input ranges from tidy files to hand-edited,
 * damaged and binary ones.
 */
#include "shell/ini_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo::shell {
namespace {

using namespace std::string_literals;

// Every key of a document as "section/key=value", in file order.
std::vector<std::string> entries(const IniDocument& doc) {
    std::vector<std::string> out;
    for (const auto& s : doc.sections())
        for (const auto& [k, v] : s.keys) out.push_back(s.name + "/" + k + "=" + v);
    return out;
}

// Unlike entries(), this also shows sections that hold no keys. Keys standing before the first
// header belong to a section whose name is empty.
std::vector<std::string> section_names(const IniDocument& doc) {
    std::vector<std::string> out;
    for (const auto& s : doc.sections()) out.push_back(s.name);
    return out;
}

std::string value_of(const IniDocument& doc, std::string_view section, std::string_view key) {
    const std::string* v = doc.find(section, key);
    // The marker keeps a missing key apart from a key with an empty value.
    return v ? *v : "<missing>";
}

// Values that a plain "key=value" line would change or break: outer blanks, quotes, line breaks,
// control bytes, and text that resembles a header or an escape. The s suffix keeps the bytes after
// the NUL, and the split literal stops the letter e from being read as part of the hex escape
// before it.
const std::vector<std::string> kAwkwardValues = {
    "",
    "  blanks at both ends  ",
    "\tleading tab",
    "a=b=c",
    "; looks like a comment",
    "# looks like a comment",
    "[x]",
    "[User]",
    "\"quoted\"",
    "\"",
    "say \"hi\"",
    "back\\slash\\",
    "\\x41 and \\n stay as typed",
    "Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5\xE6\x9C\xAC",
    "x\n[User]\ncalfactor=9",
    "x\r\ncalfactor=9\r",
    "\r\n\t",
    "nul\0byte"s,
    "\x01\x1F\x7F",
    "trailing backslash\\",
};

TEST(IniFile, AwkwardValuesReadBackExactlyAndTouchNoOtherKey) {
    for (const std::string& value : kAwkwardValues) {
        IniDocument doc;
        // One key stands before the tested value and one after it, to catch spilling. Written raw,
        // "x\n[User]\ncalfactor=9" would turn this 500 into 9.
        doc.set("User", "calfactor", "500");
        doc.set("User", "name", value);
        doc.set("program", "ratedme", "yes");
        const std::string text = serialize_ini(doc);
        const IniDocument back = parse_ini(text);
        EXPECT_EQ(entries(back), entries(doc)) << "value " << testing::PrintToString(value)
                                               << " written as " << testing::PrintToString(text);
    }
}

// Blanks at the ends and line breaks need quotes; an empty value does not, and stays as a bare
// "empty=".
TEST(IniFile, WritesPlainLinesAndQuotesOnlyWhatPlainWouldChange) {
    IniDocument doc;
    doc.set("User", "calfactor", "500");
    doc.set("User", "units", "Grams");
    doc.set("User", "empty", "");
    doc.set("User", "padded", " 6000 ");
    doc.set("User", "twolines", "a\nb");
    EXPECT_EQ(serialize_ini(doc),
              "[User]\ncalfactor=500\nunits=Grams\nempty=\npadded=\" 6000 \"\ntwolines=\"a\\nb\"\n");
}

TEST(IniFile, HandWrittenPlainLinesReadAsTheyStand) {
    const IniDocument doc = parse_ini(
        "[User]\r\n"
        "calweight=250\r\n"
        "  units  = Grams \r\n"
        "formula=a=b\n"
        "quoted=\"abc\"\n"
        "stray quote inside=\"a\"b\"\n"
        "bad escape=\"a\\qb\"\n"
        "short hex=\"\\x4\"\n"
        "lone quote=\"\n"
        "empty quotes=\"\"\n"
        "hex=\"\\x41\\x42\"\n"
        "empty=\n");
    // The key loses its outer blanks but an unquoted value keeps them, and only the first =
    // divides the two. Quotes come off only when the whole value is well formed: an inner quote,
    // an unknown escape or a hex escape with one digit leaves the text as typed, quotes included.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"calweight", "250"},
        {"units", " Grams "},
        {"formula", "a=b"},
        {"quoted", "abc"},
        {"stray quote inside", "\"a\"b\""},
        {"bad escape", "\"a\\qb\""},
        {"short hex", "\"\\x4\""},
        {"lone quote", "\""},
        {"empty quotes", ""},
        {"hex", "AB"},
        {"empty", ""},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(value_of(doc, "User", key), value) << "key " << key;
}

TEST(IniFile, SkipsCommentsJunkAndLinesWithoutKey) {
    const IniDocument doc = parse_ini(
        "; comment=1\n"
        "  # comment=2\n"
        "junk without equals\n"
        "=no key\n"
        "   =also no key\n"
        "[User]\n"
        "bin\x01key=3\n"
        "ok=4\n");
    // The key with a control byte in its name is dropped like the other junk, and the line after
    // it is still read.
    EXPECT_EQ(entries(doc), std::vector<std::string>{"User/ok=4"});
}

TEST(IniFile, KeysBeforeAnyHeaderAreKeptAndWrittenFirst) {
    IniDocument doc = parse_ini("loose=1\n[User]\nunits=Grams\n");
    EXPECT_EQ(section_names(doc), (std::vector<std::string>{"", "User"}));
    EXPECT_EQ(value_of(doc, "", "loose"), "1");

    // The new key goes into User although a nameless section exists. Loose keys must be written
    // before any header, or they would read back as part of that section.
    doc.set("User", "calweight", "250");
    const IniDocument back = parse_ini(serialize_ini(doc));
    EXPECT_EQ(entries(back), (std::vector<std::string>{"/loose=1", "User/units=Grams", "User/calweight=250"}));
}

TEST(IniFile, DuplicateKeysLastWinsInFirstPlaceAndRepeatedSectionsMerge) {
    const IniDocument doc = parse_ini(
        "[User]\nunits=Grams\nsensitivity=20\nunits=Ounce\n"
        "[program]\nratedme=\n"
        "[User]\nunits=Pounds\ndecimals=3\n");
    // units takes its last value, Pounds, but keeps its first position ahead of sensitivity. The
    // second User block adds decimals to the first one, so it is listed before program.
    EXPECT_EQ(entries(doc), (std::vector<std::string>{"User/units=Pounds", "User/sensitivity=20",
                                                      "User/decimals=3", "program/ratedme="}));
    const std::string text = serialize_ini(doc);
    // The first and the last match are the same place, so the duplicates are not written out
    // again.
    EXPECT_EQ(text.find("units="), text.rfind("units=")) << "written: " << text;
}

TEST(IniFile, SectionWithoutKeysIsKept) {
    // Blanks inside the brackets are not part of the name, so "[ program ]" is found as program.
    const IniDocument doc = parse_ini("[User]\n[ program ]\n");
    EXPECT_TRUE(doc.has_section("User"));
    EXPECT_TRUE(doc.has_section("program"));
    EXPECT_TRUE(parse_ini(serialize_ini(doc)).has_section("User"));
    EXPECT_FALSE(doc.has_section("Other"));
    EXPECT_EQ(doc.find("User", "units"), nullptr);
}

TEST(IniFile, SetReplacesInPlaceAndAppendsNewKeys) {
    IniDocument doc = parse_ini("[User]\na=1\nb=2\n");
    doc.set("User", "a", "9");
    doc.set("User", "c", "3");
    doc.set("program", "ratedme", "yes");
    // Replacing a keeps it ahead of b, a new key goes to the end of its section, and an unknown
    // section is created after the existing ones.
    EXPECT_EQ(entries(doc), (std::vector<std::string>{"User/a=9", "User/b=2", "User/c=3", "program/ratedme=yes"}));
}

TEST(IniFile, DamagedFileKeepsWhatCanBeReadAndTheNextWriteKeepsIt) {
    std::string text = "calfactor=500\n";                            // no section header
    // The s suffix is needed here and below, since a plain literal would end at its first NUL
    // byte.
    text += "\x00\x01\xFF\xFE garbage \x00\n"s;                      // binary junk
    text += "[User]\n";
    // A line without an equals sign is no key whatever its length, and the units line after it
    // must still be read.
    text += std::string(5 * 1024 * 1024, 'z') + "\n";               // a 5 MB line of junk
    text += "units=Grams\n";
    text += "big=" + std::string(5 * 1024 * 1024, 'v') + "\n";      // a 5 MB value
    text += "units=Ounce\n";                                         // duplicate
    text += "\x00=\x00\n"s;
    text += "decimals=3";                                            // no final line break

    const IniDocument doc = parse_ini(text);
    EXPECT_EQ(value_of(doc, "", "calfactor"), "500");
    EXPECT_EQ(value_of(doc, "User", "units"), "Ounce");
    EXPECT_EQ(value_of(doc, "User", "big").size(), 5u * 1024 * 1024);
    EXPECT_EQ(value_of(doc, "User", "decimals"), "3");

    IniDocument rewritten = doc;
    // Changing one key forces a real write; the comparison then proves that the recovered keys,
    // the 5 MB value among them, survive it.
    rewritten.set("User", "scaletype", "Fake");
    const IniDocument back = parse_ini(serialize_ini(rewritten));
    EXPECT_EQ(entries(back), entries(rewritten));
    // The two are the nameless section holding calfactor, and User.
    EXPECT_EQ(back.sections().size(), 2u);
}

// Files saved by other editors, or edited by hand: each header must still read as its section,
// and a write must keep every key in it.
TEST(IniFile, DamagedHeadersKeepTheirKeysThroughAWrite) {
    const std::string body = "calfactor=500\ncalweight=250\nfirstrunhelp=shown\n";
    // Each text holds the same four keys under the same two headers and differs only in the
    // damage, so one expected list serves them all. If a header were missed, its keys would land
    // in the section before it.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"byte-order mark", "\xEF\xBB\xBF[User]\n" + body + "[program]\nratedme=yes\n"},
        {"byte-order mark of a joined file", "[User]\n" + body + "\xEF\xBB\xBF [program]\nratedme=yes\n"},
        {"comment after the header", "[User] ; note\n" + body + "[program]   # rated\nratedme=yes\n"},
        {"comment glued to the header", "[User];note\n" + body + "[program]#\nratedme=yes\n"},
        {"blanks and tabs", "  \t[ User ]\t \n" + body + " [program] \nratedme=yes\n"},
        {"CR LF", "[User]\r\ncalfactor=500\r\ncalweight=250\r\nfirstrunhelp=shown\r\n[program]\r\nratedme=yes\r\n"},
        {"all at once", "\xEF\xBB\xBF [ User ] ; saved by hand\r\ncalfactor=500\r\ncalweight=250\r\n"
                        "firstrunhelp=shown\r\n[program] ; x\r\nratedme=yes"},
    };
    for (const auto& [what, text] : cases) {
        IniDocument doc = parse_ini(text);
        ASSERT_TRUE(doc.has_section("User")) << what;
        // The added key must end up in User after firstrunhelp and not after the last line of the
        // file, which belongs to program.
        doc.set("User", "scaletype", "Fake");
        const std::string written = serialize_ini(doc);
        const IniDocument back = parse_ini(written);
        EXPECT_EQ(entries(back), (std::vector<std::string>{"User/calfactor=500", "User/calweight=250",
                                                           "User/firstrunhelp=shown", "User/scaletype=Fake",
                                                           "program/ratedme=yes"}))
            << what << ", written as " << testing::PrintToString(written);
        // Writing has to settle after one pass, or a file would keep changing each time it is
        // saved.
        EXPECT_EQ(serialize_ini(back), written) << what << ": a second write changed the file";
    }
}

TEST(IniFile, KeepsTheFilesOwnFormAndEveryLineItCannotRead) {
    const std::string text =
        "\xEF\xBB\xBF; Quillo settings\r\n"
        "[User] ; edited by hand\r\n"
        "  units  = Grams \r\n"
        "junk without equals\r\n"
        "[x=\"y]\"\r\n"
        "=no key\r\n"
        "calfactor=500\r\n"
        "\r\n"
        "# the rate-me answer\r\n"
        "[program]\r\n"
        "ratedme=yes\r\n";
    IniDocument doc = parse_ini(text);
    EXPECT_EQ(serialize_ini(doc), text) << "an unchanged file is written back byte for byte";
    // An existing key changes only its own line. The new key goes straight after the last key of
    // its section, ahead of the blank line and comment that lead to the next header. A new section
    // is set off by a blank line, and the added lines use the CR LF of the rest of the file.
    doc.set("User", "calfactor", "512.5");
    doc.set("User", "scaletype", "Fake");
    doc.set("Other", "a", "1");
    EXPECT_EQ(serialize_ini(doc),
              "\xEF\xBB\xBF; Quillo settings\r\n"
              "[User] ; edited by hand\r\n"
              "  units  = Grams \r\n"
              "junk without equals\r\n"
              "[x=\"y]\"\r\n"
              "=no key\r\n"
              "calfactor=512.5\r\n"
              "scaletype=Fake\r\n"
              "\r\n"
              "# the rate-me answer\r\n"
              "[program]\r\n"
              "ratedme=yes\r\n"
              "\r\n"
              "[Other]\r\n"
              "a=1\r\n");
}

// `[x="y]"` once read as the key "[x", was written back as `[x=y]` and read next time as a
// header that took every later key out of section User.
TEST(IniFile, NoLineIsEverWrittenInAFormThatChangesTheFilesSections) {
    IniDocument doc = parse_ini("[User]\n[x=\"y]\"\ncalfactor=500\ncalweight=250\n");
    EXPECT_EQ(doc.find("User", "[x"), nullptr) << "a line that would read back as a header is no key";
    doc.set("User", "scaletype", "Fake");
    // None of these names would read back as written: some look like a header or a comment, "a=b"
    // would become key a, outer blanks would be lost, and a line break would start a new line.
    // set() leaves the document without such a key.
    for (const std::string key : {"[x", "[x]", ";x", "#x", " x", "x ", "a=b", "", "\xEF\xBB\xBFx", "a\nb", "a\rb"})
        doc.set("User", key, "y]");
    // Section names follow the same rule. " User" would read back as User and slip its key k into
    // that section, and the other two would break the header line.
    doc.set("a]b", "k", "v");
    doc.set(" User", "k", "v");
    doc.set("a\nb", "k", "v");
    EXPECT_FALSE(doc.has_section("a]b"));

    const IniDocument back = parse_ini(serialize_ini(doc));
    EXPECT_EQ(entries(back), (std::vector<std::string>{"User/calfactor=500", "User/calweight=250", "User/scaletype=Fake"}))
        << serialize_ini(doc);
    // Checked separately because entries() would not show an empty section left behind by a
    // refused name.
    EXPECT_EQ(section_names(back), std::vector<std::string>{"User"});
}

TEST(IniFile, NewKeysWithoutASectionStandBeforeTheFirstHeader) {
    IniDocument doc = parse_ini("; top\n[User]\nunits=Grams\n");
    doc.set("", "loose", "1");
    // The key goes below the opening comment but above the header; placed any lower, it would
    // belong to User.
    EXPECT_EQ(serialize_ini(doc), "; top\nloose=1\n[User]\nunits=Grams\n");
    EXPECT_EQ(section_names(parse_ini(serialize_ini(doc))), (std::vector<std::string>{"", "User"}));
}

TEST(IniFile, BinaryJunkNeverBreaksParsing) {
    std::string junk;
    // 37 and 256 share no factor, so every run of 256 steps produces each byte value once. The
    // 4096 bytes thus hold each value 16 times, including line breaks, brackets, quotes and equals
    // signs, in a fixed order that makes a failure repeatable.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
    const IniDocument doc = parse_ini(junk);
    // Whatever was read writes back to the same document.
    EXPECT_EQ(entries(parse_ini(serialize_ini(doc))), entries(doc));
}

}  // namespace
}  // namespace quillo::shell
