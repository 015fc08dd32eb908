/*
 * Caches each drawn string as a white texture, so repeating it costs a map lookup instead of a
 * fresh rendering. line() stamps the entry it returns with the current frame number; next_frame()
 * advances that number and sweeps out entries whose stamp is old. The cache owns the textures, so
 * a returned Line must not be kept across next_frame().
 */
#include "platform/sdl/render/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/render/ttf_text_metrics.h"

namespace quillo::platform::sdl {
namespace {
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::size_t kMaxEntries = 4096;
}  // namespace

// Must run while the renderer still exists, because destroying an SDL renderer frees its textures
// as well.
TextTextures::~TextTextures() {
    for (auto& [key, e] : entries_)
        if (e.line.texture) SDL_DestroyTexture(e.line.texture);
}

TextTextures::Line TextTextures::line(platform::Font font, int point_size, const std::string& text) {
    if (text.empty()) return {};
    // The text goes last, so a colon inside it cannot make two keys collide: font 2, size 14 and
    // "a:b" give "2:14:a:b".
    std::string key = std::to_string(static_cast<int>(font)) + ":" + std::to_string(point_size) + ":" + text;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Line made;
        const TtfTextMetrics* m = shared_ttf_metrics();
        TTF_Font* f = m ? m->font_at(font, point_size) : nullptr;
        if (SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr) {
            made.texture = SDL_CreateTextureFromSurface(renderer_, s);
            made.w = s->w;
            made.h = s->h;
            SDL_FreeSurface(s);
            if (made.texture) {
                SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
            }
        }
        // A failed render is stored too, with a null texture, so it is not tried again on every
        // frame.
        it = entries_.emplace(std::move(key), Entry{made, 0}).first;
    }
    it->second.last_used = frame_;
    return it->second.line;
}

void TextTextures::next_frame() {
    ++frame_;
    // With sweeps at multiples of 120, a line last used in frame 1 survives frame 120 (age 119)
    // and goes at frame 240.
    if (frame_ % kKeepFrames != 0 && entries_.size() < kMaxEntries) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The size is read again after each erase: at 4096 entries the first one visited goes
        // whatever its age, and the other 4095 are judged by age alone.
        if (frame_ - it->second.last_used >= kKeepFrames || entries_.size() >= kMaxEntries) {
            if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace quillo::platform::sdl
