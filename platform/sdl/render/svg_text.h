// The <text> elements of an art SVG, which SDL_image's rasteriser skips: found with a small
// reader and drawn with the app's own fonts onto the rasterised picture, so pictures can carry
// words (a "Continue" button, a banner's line).
//
// Understood: <text x y font-size font-weight="bold" fill="#rrggbb" fill-opacity
// text-anchor="start|middle|end">words</text>, in the SVG's own coordinates (not inside a
// transformed group), y being the baseline; the entities &amp; &lt; &gt; &quot; &apos;.
#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

namespace quillo::platform::sdl {

struct SvgText {
    double x = 0, y = 0, size = 16;
    bool bold = false;
    enum class Anchor { start, middle, end } anchor = Anchor::start;
    unsigned char r = 0, g = 0, b = 0;
    double opacity = 1;
    std::string words;
};

std::vector<SvgText> read_svg_texts(const std::string& svg);
// Draws them onto a picture rasterised at `scale` pixels per SVG unit.
void draw_svg_texts(SDL_Surface* surface, const std::vector<SvgText>& texts, double scale);

}  // namespace quillo::platform::sdl
