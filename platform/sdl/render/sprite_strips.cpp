/*
 * Turns a sprite into one surface holding its frames side by side, at the pixel size asked for. A
 * request first looks at the two cached sizes for that sprite name; on a miss the SVG text, read
 * from disk once, is rewritten for the rasteriser, drawn, and given its words. Missing or unusable
 * art falls to a labelled placeholder. The cache owns the surfaces, so callers must not free them.
 */
#include "platform/sdl/render/sprite_strips.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/sdl/render/asset_paths.h"
#include "platform/sdl/render/svg_rewrite.h"
#include "platform/sdl/render/svg_text.h"
#include "platform/sdl/render/ttf_text_metrics.h"

namespace quillo::platform::sdl {
namespace {

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The RWops reads the string in place, so it is closed before `svg` can go away. Converting to
// ARGB8888 gives the strips one pixel format; the caller frees the result.
SDL_Surface* load_svg(const std::string& svg, int w, int h) {
    if (svg.empty() || w <= 0 || h <= 0) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

std::string placeholder_svg(int frame_w, int frame_h, int frames) {
    const int r = std::max(2, std::min(frame_w, frame_h) / 8);
    std::ostringstream s;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << frame_w * frames << "' height='" << frame_h
      << "'>";
    // Each box is inset by 1 so its 2-wide stroke stays inside its own frame: for a 40-pixel frame
    // the box spans 1 to 39 and the stroke 0 to 40.
    for (int i = 0; i < frames; ++i)
        s << "<rect x='" << i * frame_w + 1 << "' y='1' width='" << frame_w - 2 << "' height='" << frame_h - 2
          << "' rx='" << r << "' fill='#1b2230' fill-opacity='0.92' stroke='#7f8ea6' stroke-width='2'/>";
    s << "</svg>";
    return s.str();
}

void blit_label(SDL_Surface* dst, const std::string& label, int cx, int cy, int max_w, int point_size) {
    const TtfTextMetrics* m = shared_ttf_metrics();
    if (!m || label.empty()) return;
    // Shrink the type until the name fits the frame.
    TTF_Font* f = nullptr;
    // From 16 the sizes tried are 13, 10, 8 and 6. Size 6 ends the loop even when the name is
    // still too wide.
    for (int size = std::max(6, point_size);; size = size * 5 / 6) {
        f = m->font_at(platform::Font::small, size);
        int w = 0, h = 0;
        if (!f || size <= 6 || (TTF_SizeUTF8(f, label.c_str(), &w, &h) == 0 && w <= max_w)) break;
    }
    if (!f) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(f, label.c_str(), SDL_Color{214, 222, 235, 255});
    if (!t) return;
    // A name too wide even at the last size is cropped on its right, and the cropped width is what
    // gets centred.
    SDL_Rect src{0, 0, std::min(t->w, max_w), t->h};
    SDL_Rect dst_rect{cx - src.w / 2, cy - t->h / 2, src.w, src.h};
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(t, &src, dst, &dst_rect);
    SDL_FreeSurface(t);
}

}  // namespace

std::string SpriteStrips::default_art_dir() { return find_art_dir(); }

SpriteStrips::SpriteStrips(std::string art_dir) : art_dir_(std::move(art_dir)) {}

SpriteStrips::~SpriteStrips() {
    for (auto& [name, pair] : cache_) {
        SDL_FreeSurface(pair.first.strip.surface);
        SDL_FreeSurface(pair.second.strip.surface);
    }
}

bool SpriteStrips::has_source(const platform::Sprite& sprite) {
    auto it = sources_.find(sprite.name);
    // A missing file is remembered as empty text, so the disk is not asked again. Text that is
    // present but cannot be rasterised is caught later, in rasterise().
    if (it == sources_.end())
        it = sources_.emplace(std::string(sprite.name), read_text(art_dir_ + "/svg/" + std::string(sprite.name) + ".svg"))
                 .first;
    return !it->second.empty();
}

SpriteStrips::Strip SpriteStrips::strip(const platform::Sprite& sprite, int frame_w, int frame_h) {
    frame_w = std::max(1, frame_w);
    frame_h = std::max(1, frame_h);
    // The entries are kept in order of use: after sizes A and B, asking for A swaps them, and a
    // third size then evicts B. A null surface does not count as a hit, so a failed strip is tried
    // again.
    auto& [recent, older] = cache_[std::string(sprite.name)];
    if (recent.strip.surface && recent.w == frame_w && recent.h == frame_h) return recent.strip;
    if (older.strip.surface && older.w == frame_w && older.h == frame_h) {
        std::swap(recent, older);
        return recent.strip;
    }
    SDL_FreeSurface(older.strip.surface);
    // The surface changes owner by plain copy, so `recent` must be overwritten right after, or
    // both entries would free it.
    older = recent;
    recent = Entry{frame_w, frame_h, Strip{rasterise(sprite, frame_w, frame_h), next_serial_++}};
    return recent.strip;
}

SDL_Surface* SpriteStrips::rasterise(const platform::Sprite& sprite, int frame_w, int frame_h) {
    const int frames = std::max(1, sprite.frames);
    if (!has_source(sprite)) return placeholder(sprite, frame_w, frame_h);
    const std::string& svg = sources_.find(sprite.name)->second;
    SDL_Surface* s = load_svg(rewrite_svg_for_rasteriser(svg), frame_w * frames, frame_h);
    if (!s) return placeholder(sprite, frame_w, frame_h);
    // The words come from the original SVG text. The scale uses the width the surface really got:
    // 3 frames of a 40-wide sprite in a 240-pixel strip give 240 / 120 = 2 pixels per unit.
    draw_svg_texts(s, read_svg_texts(svg), static_cast<double>(s->w) / (std::max(1, sprite.width) * frames));
    return s;
}

SDL_Surface* SpriteStrips::placeholder(const platform::Sprite& sprite, int frame_w, int frame_h) {
    const int frames = std::max(1, sprite.frames);
    SDL_Surface* s = load_svg(placeholder_svg(frame_w, frame_h, frames), frame_w * frames, frame_h);
    if (!s) {
        s = SDL_CreateRGBSurfaceWithFormat(0, frame_w * frames, frame_h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 27, 34, 48, 235));
    }
    // The label is 16 points at the sprite's own size, and never taller than a third of it.
    const int point = std::max(6, std::min(16 * frame_h / std::max(1, sprite.height), frame_h / 3));
    for (int i = 0; i < frames; ++i) {
        std::string label(sprite.name);
        if (frames > 1) label += " " + std::to_string(i);
        blit_label(s, label, i * frame_w + frame_w / 2, frame_h / 2, frame_w - 8, point);
    }
    return s;
}

SpriteStrips& shared_sprite_strips() {
    // The object is not deleted, so its destructor does not free surfaces during process exit.
    static SpriteStrips* strips = new SpriteStrips;
    return *strips;
}

}  // namespace quillo::platform::sdl
