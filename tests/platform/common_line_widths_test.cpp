// The bounded cache of measured line widths both text-measuring backends keep.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/line_widths.h"

namespace quillo::platform {
namespace {

TEST(LineWidths, MeasuresEachLineOncePerFontAndStartsAgainPastItsLimit) {
    LineWidths widths(3);
    int measured = 0;
    auto measure = [&](Font f, std::string_view line) {
        ++measured;
        return static_cast<double>(line.size()) * (f == Font::large ? 2 : 1);
    };
    EXPECT_EQ(widths.get(Font::normal, "abc", measure), 3);
    EXPECT_EQ(widths.get(Font::normal, std::string("abc"), measure), 3);
    EXPECT_EQ(measured, 1) << "the second ask is answered from the cache";
    EXPECT_EQ(widths.get(Font::large, "abc", measure), 6) << "each font has its own widths";
    EXPECT_EQ(measured, 2);
    widths.get(Font::normal, "de", measure);
    widths.get(Font::normal, "f", measure);  // a fourth line: the cache starts again
    EXPECT_EQ(widths.get(Font::normal, "f", measure), 1);
    EXPECT_EQ(widths.get(Font::normal, "abc", measure), 3);
    EXPECT_EQ(measured, 5) << "what was cached before the limit is measured again";
    widths.clear();
    widths.get(Font::normal, "f", measure);
    EXPECT_EQ(measured, 6);
}

TEST(LineWidths, KeepsNoLongLineAndABoundedNumberOfBytes) {
    LineWidths widths(1 << 20);
    int measured = 0;
    auto measure = [&](Font, std::string_view line) {
        ++measured;
        return static_cast<double>(line.size());
    };
    const std::string huge(900'000, 'w');
    EXPECT_EQ(widths.get(Font::normal, huge, measure), 900'000);
    EXPECT_EQ(widths.get(Font::normal, huge, measure), 900'000);
    EXPECT_EQ(measured, 2) << "a line past the longest kept is measured each time";
    // Lines within the bound, more bytes of them than are kept: the first ones go.
    const std::string first(LineWidths::kMaxKeptLineBytes, 'a');
    widths.get(Font::normal, first, measure);
    for (std::size_t bytes = 0; bytes <= LineWidths::kMaxKeptBytes; bytes += LineWidths::kMaxKeptLineBytes)
        widths.get(Font::normal, std::to_string(bytes) + std::string(LineWidths::kMaxKeptLineBytes - 8, 'b'), measure);
    const int before = measured;
    widths.get(Font::normal, first, measure);
    EXPECT_EQ(measured, before + 1) << "the cache kept more bytes than its bound";
}

}  // namespace
}  // namespace quillo::platform
