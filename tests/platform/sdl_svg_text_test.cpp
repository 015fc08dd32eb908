// Words in art SVGs: the <text> reader and the words landing on the rasterised picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/render/svg_text.h"
#include "platform/sdl/render/ttf_text_metrics.h"

namespace quillo::platform::sdl {
namespace {

TEST(SvgText, ReadsTheAttributesItUnderstands) {
    // The input mixes in what the reader must pass over: another element, a text without words and
    // an attribute whose name only ends in x.
    const auto texts = read_svg_texts(
        "<svg><rect x='1'/>"
        "<text x=\"120\" y=\"50\" font-size=\"27\" font-weight=\"bold\" fill=\"#ff8000\" fill-opacity=\"0.5\" "
        "text-anchor=\"middle\">Rate &amp; share</text>"
        "<text x='4' y='9'>plain</text>"
        "<text x='4' y='9'></text>"
        "<text ax='7' x='3' y='2' text-anchor='end'>&lt;back&gt;</text></svg>");
    // Stops here on a wrong count, since the lines below index up to 2.
    ASSERT_EQ(texts.size(), 3u) << "the empty text is skipped";
    const SvgText& a = texts[0];
    EXPECT_EQ(a.words, "Rate & share");
    EXPECT_DOUBLE_EQ(a.x, 120);
    EXPECT_DOUBLE_EQ(a.y, 50);
    EXPECT_DOUBLE_EQ(a.size, 27);
    EXPECT_TRUE(a.bold);
    EXPECT_EQ(a.anchor, SvgText::Anchor::middle);
    // Packed into one number, so that swapped channels fail as well as wrong values.
    EXPECT_EQ(int(a.r) << 16 | int(a.g) << 8 | int(a.b), 0xff8000);
    EXPECT_DOUBLE_EQ(a.opacity, 0.5);
    const SvgText& b = texts[1];
    EXPECT_EQ(b.words, "plain");
    EXPECT_DOUBLE_EQ(b.size, 16) << "the default size";
    EXPECT_FALSE(b.bold);
    EXPECT_EQ(b.anchor, SvgText::Anchor::start);
    // The decoded signs belong to the words and must not be taken for a tag.
    EXPECT_EQ(texts[2].words, "<back>");
    EXPECT_DOUBLE_EQ(texts[2].x, 3) << "'ax' is not 'x'";
    EXPECT_EQ(texts[2].anchor, SvgText::Anchor::end);
}

TEST(SvgText, WordsAreDrawnAtTheirAnchorAndScale) {
    ASSERT_NE(shared_ttf_metrics(), nullptr);
    // Drawn at twice the SVG's size: a middle-anchored word at x = 50 lands around x = 100.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 60, 32, SDL_PIXELFORMAT_ARGB8888);
    // All transparent, so any alpha found below is ink.
    SDL_FillRect(s, nullptr, 0);
    SvgText t;
    t.x = 50;
    t.y = 20;
    t.size = 12;
    t.anchor = SvgText::Anchor::middle;
    t.r = t.g = t.b = 255;
    // These letters have no part below the baseline, so their lowest row shows where the baseline
    // fell.
    t.words = "WWW";
    // The scale applies to place and size alike: (50, 20) becomes (100, 40), and size 12 becomes
    // 24.
    draw_svg_texts(s, {t}, 2.0);
    // Starts outside the picture on each side, so the first inked pixel sets all three, and
    // `right` still at -1 means there was none.
    int left = 200, right = -1, bottom = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    SDL_FreeSurface(s);
    ASSERT_GE(right, 0) << "nothing was drawn";
    // Words starting at the anchor would have their middle well to the right of 100.
    EXPECT_NEAR((left + right) / 2.0, 100, 3) << "centred on the anchor";
    EXPECT_NEAR(bottom, 40, 3) << "standing on the baseline (y 20 at scale 2)";
}

}  // namespace
}  // namespace quillo::platform::sdl
