/*
 * Collects the text elements of an SVG as plain records, then draws each with the app's fonts onto
 * the rasterised picture. Positions and sizes stay in SVG units until drawing, where one scale
 * turns them into pixels. Reading needs no fonts; without font metrics, drawing does nothing.
 */
#include "platform/sdl/render/svg_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sdl/render/svg_attributes.h"
#include "platform/sdl/render/ttf_text_metrics.h"

namespace quillo::platform::sdl {
namespace {

// Works in a single pass over the input, so "&amp;lt;" becomes "&lt;" and is not decoded again.
// Unknown entities stay as written.
std::string unescape(const std::string& s) {
    static const std::pair<const char*, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        for (const auto& [entity, ch] : kEntities) {
            const std::size_t n = std::char_traits<char>::length(entity);
            if (s.compare(i, n, entity) == 0) {
                out.push_back(ch);
                i += n;
                replaced = true;
                break;
            }
        }
        if (!replaced) out.push_back(s[i++]);
    }
    return out;
}

}  // namespace

std::vector<SvgText> read_svg_texts(const std::string& svg) {
    std::vector<SvgText> out;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 5)) {
        const std::size_t tag_end = svg.find('>', at);
        const std::size_t close = svg.find("</text>", at);
        // An element that is not closed ends the reading; the texts found before it are kept.
        if (tag_end == std::string::npos || close == std::string::npos || close < tag_end) break;
        const std::string tag = svg.substr(at, tag_end - at);
        SvgText t;
        t.x = svg_number_or(svg_attribute(tag, "x"), 0);
        t.y = svg_number_or(svg_attribute(tag, "y"), 0);
        t.size = svg_number_or(svg_attribute(tag, "font-size"), 16);
        t.bold = svg_attribute(tag, "font-weight") == "bold";
        const std::string anchor = svg_attribute(tag, "text-anchor");
        t.anchor = anchor == "middle" ? SvgText::Anchor::middle : anchor == "end" ? SvgText::Anchor::end : SvgText::Anchor::start;
        const std::string fill = svg_attribute(tag, "fill");
        // For "#ff8000" the shifts and the cast to 8 bits give 255, 128 and 0. Other ways of
        // writing a colour leave the default black.
        if (fill.size() == 7 && fill[0] == '#') {
            const unsigned long rgb = std::strtoul(fill.c_str() + 1, nullptr, 16);
            t.r = static_cast<unsigned char>(rgb >> 16);
            t.g = static_cast<unsigned char>(rgb >> 8);
            t.b = static_cast<unsigned char>(rgb);
        }
        t.opacity = svg_number_or(svg_attribute(tag, "fill-opacity"), 1);
        t.words = unescape(svg.substr(tag_end + 1, close - tag_end - 1));
        if (!t.words.empty()) out.push_back(std::move(t));
    }
    return out;
}

void draw_svg_texts(SDL_Surface* surface, const std::vector<SvgText>& texts, double scale) {
    const TtfTextMetrics* m = shared_ttf_metrics();
    if (!m || !surface) return;
    for (const SvgText& t : texts) {
        // The size is rounded to whole pixels and kept at 4 or more, so small drawings still get a
        // usable font size.
        TTF_Font* f = m->face(t.bold, std::max(4, static_cast<int>(std::lround(t.size * scale))));
        if (!f) continue;
        const Uint8 a = static_cast<Uint8>(std::lround(std::clamp(t.opacity, 0.0, 1.0) * 255));
        SDL_Surface* line = TTF_RenderUTF8_Blended(f, t.words.c_str(), SDL_Color{t.r, t.g, t.b, 255});
        if (!line) continue;
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
        // The glyphs are rendered opaque and faded as a whole here; opacity 0.5 gives an alpha of
        // 128.
        SDL_SetSurfaceAlphaMod(line, a);
        int x = static_cast<int>(std::lround(t.x * scale));
        if (t.anchor == SvgText::Anchor::middle) x -= line->w / 2;
        if (t.anchor == SvgText::Anchor::end) x -= line->w;
        // The y value is the baseline but the blit wants the top edge: y 20 at scale 2 with an
        // ascent of 25 gives 40 - 25 = 15.
        SDL_Rect dst{x, static_cast<int>(std::lround(t.y * scale)) - TTF_FontAscent(f), line->w, line->h};
        SDL_BlitSurface(line, nullptr, surface, &dst);
        SDL_FreeSurface(line);
    }
}

}  // namespace quillo::platform::sdl
