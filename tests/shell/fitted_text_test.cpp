// The rule that keeps a text inside its box, with a measure of 10 pixels a character in the
// usual type and 8 in the smaller one: the usual type while it fits its own limit, then the
// smaller type, then smaller in tenths down to half size, then a cut marked "..".
#include "shell/fitted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quillo::shell {
namespace {

class TwoTypeMetrics final : public platform::TextMetrics {
public:
    double line_width(platform::Font font, std::string_view line) const override {
        return (font == platform::Font::readout_small ? 8.0 : 10.0) * static_cast<double>(line.size());
    }
    double line_height(platform::Font) const override { return 20; }
};

TEST(FittedText, EachStepInTurnAndNeverWiderThanTheBox) {
    struct Case {
        std::size_t length;
        platform::Font font;
        double scale;
        std::size_t shown_length;  // with the ".." when cut
    };
    constexpr double kBox = 200, kUsualLimit = 150;
    TwoTypeMetrics metrics;
    platform::Canvas canvas(metrics);
    for (const Case& c : {
             Case{15, platform::Font::readout, 1, 15},        // 150: the usual type
             Case{16, platform::Font::readout_small, 1, 16},  // 160 wide at the usual: smaller type
             Case{25, platform::Font::readout_small, 1, 25},  // 200 in the smaller type: still fits
             Case{26, platform::Font::readout_small, 0.9, 26},
             Case{50, platform::Font::readout_small, 0.5, 50},  // 400 x 0.5: at the floor
             Case{51, platform::Font::readout_small, 0.5, 50},  // past it: 48 digits and ".."
             Case{301, platform::Font::readout_small, 0.5, 50},
         }) {
        const std::string text(c.length, '7');
        const FittedText f = fit_text(canvas, text, kBox, platform::Font::readout, kUsualLimit, platform::Font::readout_small);
        EXPECT_EQ(f.font, c.font) << c.length << " characters";
        EXPECT_DOUBLE_EQ(f.scale, c.scale) << c.length << " characters";
        EXPECT_EQ(f.text.size(), c.shown_length) << c.length << " characters";
        EXPECT_LE(canvas.text_width(f.font, f.text) * f.scale, kBox) << c.length << " characters";
        EXPECT_EQ(f.text.size() < text.size(), f.text.ends_with("..")) << "a cut is marked: " << f.text;
    }
}

TEST(FittedText, ACutKeepsWholeCharactersAndEveryLine) {
    TwoTypeMetrics metrics;
    platform::Canvas canvas(metrics);
    EXPECT_EQ(cut_to_width(canvas, platform::Font::normal, "short", 100), "short");
    EXPECT_EQ(cut_to_width(canvas, platform::Font::normal, "abcdefghijkl", 100), "abcdefgh..");
    EXPECT_EQ(cut_to_width(canvas, platform::Font::normal, "one#abcdefghijkl#two", 100), "one#abcdefgh..#two");
    // "é" is two bytes, measured here as two characters: a cut never splits it.
    const std::string cut = cut_to_width(canvas, platform::Font::normal, "abcdefg\xC3\xA9xyz", 100);
    EXPECT_EQ(cut, "abcdefg..");
}

}  // namespace
}  // namespace quillo::shell
