// The first image of a GIF file decoded here rather than by SDL_image, whose GIF reader skips an
// image it cannot start and reads crafted image data out of bounds. Plain logic: the file's first
// image as ARGB words, its transparent colour (from a graphic control block before it) clear.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillo::platform::sdl {

struct GifImage {
    int w = 0, h = 0;
    std::vector<std::uint32_t> argb;  // w * h, rows top to bottom
};

// nullopt when the file holds no image that can be read, or the image has more than max_pixels.
// Data that ends early or breaks off leaves the rest of the image clear.
std::optional<GifImage> gif_first_image(std::string_view bytes, std::int64_t max_pixels);

}  // namespace quillo::platform::sdl
