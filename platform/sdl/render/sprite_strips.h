// The pixels of every art sprite: its SVG source (art/svg/<name>.svg) rasterised at the size it
// is drawn, all frames side by side in one strip; a sprite without a usable source gets a
// labelled placeholder instead, so nothing the app draws is invisible.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/picture_catalogue.h"

struct SDL_Surface;

namespace quillo::platform::sdl {

class SpriteStrips {
public:
    explicit SpriteStrips(std::string art_dir = default_art_dir());
    ~SpriteStrips();
    SpriteStrips(const SpriteStrips&) = delete;
    SpriteStrips& operator=(const SpriteStrips&) = delete;

    // A rasterised strip; `serial` is new for every surface made, so a renderer can tell its
    // cached texture is stale even when an address is reused.
    struct Strip {
        SDL_Surface* surface = nullptr;
        std::uint64_t serial = 0;
    };
    // The strip for a sprite with each frame frame_w x frame_h pixels; owned by this cache and
    // kept until the same sprite is asked at two other sizes.
    Strip strip(const platform::Sprite& sprite, int frame_w, int frame_h);
    // Whether the sprite's SVG exists and parses (false: its placeholder is drawn).
    bool has_source(const platform::Sprite& sprite);

    // $QUILLO_ART_DIR, else the installed art, else (in the build tree) the source tree's.
    static std::string default_art_dir();

private:
    SDL_Surface* rasterise(const platform::Sprite& sprite, int frame_w, int frame_h);
    SDL_Surface* placeholder(const platform::Sprite& sprite, int frame_w, int frame_h);

    std::string art_dir_;
    struct Entry {
        int w = 0, h = 0;
        Strip strip;
    };
    std::uint64_t next_serial_ = 1;
    // Two sizes per sprite: the window's and the screenshot's.
    std::map<std::string, std::pair<Entry, Entry>, std::less<>> cache_;
    std::map<std::string, std::string, std::less<>> sources_;  // name -> SVG text ("" = none)
};

// The process's one cache (the window and the screenshots share rasterised strips).
SpriteStrips& shared_sprite_strips();

}  // namespace quillo::platform::sdl
