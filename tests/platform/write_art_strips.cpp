// Writes art pictures as the window rasterises them, every frame side by side, at a scale of
// output pixels per room pixel, so the browser tests can set the page's own rasterising beside
// the window's: write_art_strips OUT_DIR SCALE NAME...  (OUT_DIR/NAME.png for each NAME).
// Exits 1 when a name is not in the art table or a file cannot be written.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/art_table.h"
#include "platform/sdl/render/sprite_strips.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: write_art_strips OUT_DIR SCALE NAME...\n");
        return 2;
    }
    const std::string out = argv[1];
    const double scale = std::strtod(argv[2], nullptr);
    auto& strips = quillo::platform::sdl::shared_sprite_strips();
    int status = 0;
    for (int i = 3; i < argc; ++i) {
        const quillo::platform::Sprite* s = quillo::art::find(argv[i]);
        if (!s) {
            std::fprintf(stderr, "write_art_strips: no picture %s\n", argv[i]);
            status = 1;
            continue;
        }
        const auto strip = strips.strip(*s, static_cast<int>(std::lround(s->width * scale)),
                                        static_cast<int>(std::lround(s->height * scale)));
        if (!strip.surface || IMG_SavePNG(strip.surface, (out + "/" + argv[i] + ".png").c_str()) != 0) {
            std::fprintf(stderr, "write_art_strips: %s not written\n", argv[i]);
            status = 1;
        }
    }
    return status;
}
