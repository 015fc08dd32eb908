// Art SVG as the window's rasteriser is given it: gradients in box units, gradient paints with an
// opacity and dashed circles come out as a browser draws them, in the text and in the pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <string>

#include "platform/sdl/render/sprite_strips.h"
#include "platform/sdl/render/svg_rewrite.h"
#include "support/temp_folder.h"

namespace quillo::platform::sdl {
namespace {

TEST(SvgRewrite, ChangesOnlyWhatTheRasteriserReadsOtherwise) {
    struct Case {
        const char* what;
        std::string svg;
        // Pieces of text looked for anywhere in the output: all of `has` must be there and none of
        // `lacks`.
        std::vector<std::string> has, lacks;
    };
    // The faded copy multiplies opacities: a stop without one takes the fill's 0.8, and a stop of
    // 0.5 gets 0.8 x 0.5 = 0.4. The first gradient stays beside its copy. A changed value keeps
    // its own quotes while an added attribute gets double ones, so the expected text depends on
    // the quoting too. The dashed circle's path starts at three o'clock, (50 + 10, 40).
    const Case cases[] = {
        {"box-unit fractions become percentages",
         "<linearGradient id='g' x1='0' y1=\"0.25\" x2='0' y2='100%'>",
         {"x1='0%'", "y1=\"25%\"", "y2='100%'"},
         {}},
        {"user-space coordinates stay",
         "<linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' y2='96'>",
         {"x1='0'", "y2='96'"},
         {"%"}},
        {"a faded gradient fill gets a faded copy of its gradient",
         "<defs><linearGradient id='g'><stop offset='0' stop-color='#fff'/>"
         "<stop offset='1' stop-opacity='0.5'/></linearGradient></defs>"
         "<rect fill='url(#g)' fill-opacity='0.8' stroke='#000' stroke-opacity='0.3'/>",
         {"<rect fill='url(#g-faded-0)' stroke='#000' stroke-opacity='0.3'/>", "<linearGradient id='g-faded-0'>",
          "stop-color='#fff' stop-opacity=\"0.8\"", "stop-opacity='0.4'", "<linearGradient id='g'>"},
         {"fill-opacity"}},
        {"two shapes at one opacity share one copy",
         "<linearGradient id='g'><stop/></linearGradient><rect fill='url(#g)' fill-opacity='0.5'/>"
         "<rect fill='url(#g)' fill-opacity='0.5'/>",
         {"<rect fill='url(#g-faded-0)'/><rect fill='url(#g-faded-0)'/>"},
         {"g-faded-1"}},
        {"a plain colour with an opacity stays", "<rect fill='#123456' fill-opacity='0.5'/>",
         {"<rect fill='#123456' fill-opacity='0.5'/>"}, {}},
        {"a dashed circle becomes its dashes' arcs and an undashed fill",
         "<circle cx='50' cy='40' r='10' fill='#f00' stroke='#0f0' stroke-width='4' stroke-dasharray='5 5'/>",
         {"<circle cx='50' cy='40' r='10' fill='#f00' stroke='none' stroke-width='4'/>", "<path stroke='#0f0' stroke-width='4'",
          "fill=\"none\"", "d=\"M60 40A10 10 0 0 1 "},
         {"dasharray"}},
        {"an undashed circle stays", "<circle cx='5' cy='5' r='3' stroke='#000'/>",
         {"<circle cx='5' cy='5' r='3' stroke='#000'/>"}, {"path"}},
        {"comments and words pass as they are", "<!-- <circle stroke-dasharray='1'/> --><text x='1'>a&amp;b</text>",
         {"<!-- <circle stroke-dasharray='1'/> --><text x='1'>a&amp;b</text>"}, {"path"}},
    };
    for (const Case& c : cases) {
        const std::string out = rewrite_svg_for_rasteriser(c.svg);
        for (const auto& s : c.has) EXPECT_NE(out.find(s), std::string::npos) << c.what << ": no " << s << " in " << out;
        for (const auto& s : c.lacks) EXPECT_EQ(out.find(s), std::string::npos) << c.what << ": " << s << " in " << out;
    }
}

TEST(SvgRewrite, EveryDashOfACircleIsDrawnAndNoGap) {
    // r = 20: the circumference is 125.66, so a 10-on 10-off pattern ends on a short dash
    // (120 to 125.66) that meets the first one.
    const std::string out = rewrite_svg_for_rasteriser(
        "<circle cx='0' cy='0' r='20' fill='none' stroke='#000' stroke-dasharray='10,10' stroke-dashoffset='0'/>");
    // Each dash is a move and an arc, and no other capital M occurs in the output, so the letter
    // counts the dashes: they start at 0, 20, 40, 60, 80, 100 and 120, which makes 7.
    std::size_t moves = 0;
    for (std::size_t at = out.find('M'); at != std::string::npos; at = out.find('M', at + 1)) ++moves;
    EXPECT_EQ(moves, 7u) << out;
    EXPECT_EQ(out.find("<circle"), std::string::npos) << "an unfilled circle leaves only its dashes: " << out;
}

// The pixel at (x, y) of a picture rasterised from one SVG at its own size.
struct Raster {
    // Writes the SVG where the strips look up a picture named "probe", then asks for it at w x h.
    // The folder must exist before the file can be opened.
    explicit Raster(const std::string& svg, int w, int h) : strips(folder.path().string()) {
        std::filesystem::create_directories(folder.path() / "svg");
        // The unnamed stream closes at the end of this statement, so the whole text is on disk
        // before the strip is read.
        std::ofstream(folder.path() / "svg" / "probe.svg") << svg;
        surface = strips.strip(platform::Sprite{"probe", w, h, 0, 0, 1}, w, h).surface;
    }
    SDL_Color at(int x, int y) const {
        // The pitch is in bytes and a pixel takes four, so the row's start is divided by 4: with a
        // pitch of 404, (3, 2) is pixel 808 / 4 + 3 = 205. Nothing checks the range, so x and y
        // must lie inside the picture.
        const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        // Alpha is the top byte of the pixel but the last field of SDL_Color.
        return SDL_Color{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }
    // Must stay above `strips`: members are built in the order they are declared, and the strips
    // are given this folder's path.
    testing_support::TempFolder folder;
    SpriteStrips strips;
    // Null when the picture could not be made, so tests check it before calling at(). Raster does
    // not free it.
    SDL_Surface* surface = nullptr;
};

TEST(SvgRewrite, ADashedRingHasNothingInItsGaps) {
    // A toothed ring as the settings button draws it, at a phone's size: 2 pi 22 = 138.2 is
    // 9 periods of 9 on and 5.4 off and a last dash of 8.6 that meets the first.
    constexpr int kSize = 201;
    // Output pixels per SVG unit, about 1.83.
    constexpr double kScale = kSize / 110.0, kTwoPi = 6.283185307179586;
    Raster r("<svg xmlns='http://www.w3.org/2000/svg' width='110' height='110' viewBox='0 0 110 110'>"
             "<circle cx='55' cy='55' r='22' fill='none' stroke='#ffffff' stroke-width='10' stroke-dasharray='9 5.4'/></svg>",
             kSize, kSize);
    ASSERT_NE(r.surface, nullptr);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The pixel's centre, hence the 0.5, taken back to SVG units and measured from the
            // ring's centre.
            const double dx = (x + 0.5) / kScale - 55, dy = (y + 0.5) / kScale - 55, radius = std::hypot(dx, dy);
            // The distance along the ring from three o'clock, clockwise because y grows downwards.
            // atan2 gives -pi to pi, and the added turn makes it 0 to 2 pi. Straight below the
            // centre it is 1.571 x 22 = 34.56.
            const double s = std::fmod(std::atan2(dy, dx) + kTwoPi, kTwoPi) * 22;
            // Each period is 9 of dash and then gap up to 14.4. The 34.56 above leaves 5.76, which
            // is in a dash. The test below keeps 1 unit clear of both dash ends and of the
            // stroke's edges at radius 17 and 27, and stops at 129.6 = 9 x 14.4, where the last
            // dash begins.
            const double in_period = std::fmod(s, 14.4);
            // Well inside a gap (clear of its dashes' ends), within the stroke's width.
            if (radius < 18 || radius > 26 || in_period < 10 || in_period > 13.4 || s > 129.6) continue;
            // 40 of 255 leaves room for faint blending at the edges but not for a drawn dash.
            EXPECT_LT(r.at(x, y).a, 40) << "ink in a gap at (" << x << ", " << y << "), " << s << " along the ring";
        }
}

TEST(SvgRewrite, TheWindowDrawsWhatTheArtSays) {
    struct Probe {
        const char* what;
        int x, y;
        int channel;  // 0 red, 3 alpha
        int expected;
    };
    struct Case {
        std::string svg;
        std::vector<Probe> probes;
    };
    // The picture is drawn at its viewBox's size, so a probe's pixel is also its place in the SVG.
    const std::string head = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>";
    // Half of 255 is 128 in alpha. The box runs from y 50 to 100, so the centre of row 52 is 2.5 /
    // 50 of the way down, about 13 in red, and row 97 is about 242. A gradient laid over the whole
    // picture would give about 134 at row 52, far outside the tolerance.
    const Case cases[] = {
        {head + "<defs><linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='0' y2='100'>"
                "<stop offset='0' stop-color='#ffffff'/><stop offset='1' stop-color='#ffffff'/></linearGradient></defs>"
                "<rect x='0' y='0' width='100' height='100' fill='url(#g)' fill-opacity='0.5'/></svg>",
         {{"a half-opaque gradient fill", 50, 50, 3, 128}}},
        {head + "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='100%'>"
                "<stop offset='0' stop-color='#000000'/><stop offset='1' stop-color='#ffffff'/></linearGradient></defs>"
                "<rect x='0' y='50' width='100' height='50' fill='url(#g)'/></svg>",
         {{"a box gradient starts at the box's top", 50, 52, 0, 10}, {"and ends at its bottom", 50, 97, 0, 240}}},
    };
    for (const Case& c : cases) {
        Raster r(c.svg, 100, 100);
        ASSERT_NE(r.surface, nullptr);
        for (const Probe& p : c.probes) {
            const SDL_Color px = r.at(p.x, p.y);
            // Red stands for the colour, as the box gradient is grey.
            const int got = p.channel == 3 ? px.a : px.r;
            EXPECT_NEAR(got, p.expected, 12) << p.what << " at (" << p.x << ", " << p.y << ")";
        }
    }
}

}  // namespace
}  // namespace quillo::platform::sdl
