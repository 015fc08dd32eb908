// A text laid out for a box, with a measure of 10 pixels a byte and 20 a line: it keeps to the
// box's width and height whatever the text, breaks a word wider than the box, and marks a text
// that goes on past the box with "..".
#include "platform/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo::platform {
namespace {

class ByteMetrics final : public TextMetrics {
public:
    double line_width(Font, std::string_view line) const override { return 10.0 * static_cast<double>(line.size()); }
    double line_height(Font) const override { return 20; }
};

using Lines = std::vector<std::string>;

TEST(LinesInBox, KeepToTheBoxWhateverTheText) {
    const ByteMetrics m;
    struct Case {
        const char* what;
        std::string text;
        double w, h;
        Lines lines;
    } cases[] = {
        {"a short title", "Ruler [VMN132]", 200, 60, {"Ruler [VMN132]"}},
        {"words wrap", "one two three four", 100, 60, {"one two", "three four"}},
        {"a break in the text", "one#two", 100, 60, {"one", "two"}},
        {"one long word is broken", "abcdefghijklmnopqrstuvwxy", 100, 60, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"past the height: cut and marked", "abcdefghijklmnopqrstuvwxyz0123456789", 100, 60,
         {"abcdefghij", "klmnopqrst", "uvwxyz01.."}},
        {"more lines than the height", "a#b#c#d", 100, 40, {"a", "b.."}},
        {"a box lower than a line shows one", "one two three", 100, 5, {"one two.."}},
        {"a multi-byte letter is never split", "abcdefghi\xC3\xA9xyz", 100, 60, {"abcdefghi", "\xC3\xA9xyz"}},
        {"nothing", "", 100, 60, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines_in_box(m, Font::normal, c.text, c.w, c.h), c.lines) << c.what;
}

TEST(LinesInBox, AHugeTokenFillsTheBoxAndNoMore) {
    const ByteMetrics m;
    const Lines lines = lines_in_box(m, Font::normal, std::string(100'000, 'z'), 580, 470);
    ASSERT_EQ(lines.size(), 23u);  // 470 / 20
    for (const std::string& line : lines) EXPECT_LE(m.line_width(Font::normal, line), 580) << line;
    EXPECT_EQ(lines.back(), std::string(56, 'z') + "..");
}

TEST(CutLineToWidth, KeepsTheLongestStartThatFitsWithTheMark) {
    const ByteMetrics m;
    EXPECT_EQ(cut_line_to_width(m, Font::normal, "short", 100), "short");
    EXPECT_EQ(cut_line_to_width(m, Font::normal, "abcdefghijkl", 100), "abcdefgh..");
    EXPECT_EQ(cut_line_to_width(m, Font::normal, "abcdefghijkl", 200, 2), "abcdefgh..") << "drawn at twice the size";
    EXPECT_EQ(cut_line_to_width(m, Font::normal, "abc", 10), "..") << "not one letter fits with the mark";
    EXPECT_EQ(fitting_start(m, Font::normal, "abcdefghijkl", 100), 10u);
    EXPECT_EQ(fitting_start(m, Font::normal, "abc", 100, ".."), 3u);
}

}  // namespace
}  // namespace quillo::platform
