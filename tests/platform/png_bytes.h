// PNG files made in memory for the window's picture tests (tests run side by side in several
// processes, so no shared file): a plain one, and one whose header claims another size.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

namespace quillo::platform::sdl::test {

inline std::string encoded_png(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 30, 30, 255));
    std::string bytes(65536, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(s, rw, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

inline std::uint32_t crc32(const char* data, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= static_cast<unsigned char>(data[i]);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// The same PNG claiming another size in a well-formed header (what a hostile server sends: a
// few bytes that a decoder would inflate into gigabytes).
inline std::string claiming(std::string png, std::uint32_t w, std::uint32_t h) {
    auto put = [&png](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
    };
    put(16, w);
    put(20, h);
    put(29, crc32(png.data() + 12, 17));  // over the chunk's type and data
    return png;
}

}  // namespace quillo::platform::sdl::test
