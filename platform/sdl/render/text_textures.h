// Rendered lines of text kept as textures of one SDL_Renderer: type is drawn white at the
// output's pixel size and tinted when copied, and a line unused for a while is let go.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace quillo::platform::sdl {

class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    struct Line {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (empty line, no fonts)
        int w = 0, h = 0;                // texture pixels
    };
    // One line at point_size (the font's size times the output scale).
    Line line(platform::Font font, int point_size, const std::string& text);

    // Called once per rendered frame: lines not used for a while are freed.
    void next_frame();

private:
    struct Entry {
        Line line;
        std::uint64_t last_used = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace quillo::platform::sdl
