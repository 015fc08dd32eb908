// Writes art pictures as the window rasterises them, every frame side by side, at a scale of
// output pixels per room pixel, so the browser tests can set the page's own rasterising beside
// the window's: write_art_strips OUT_DIR SCALE NAME...  writes OUT_DIR/NAME.png as drawn and
// OUT_DIR/NAME.art.png, the same without its words.
// Exits 1 when a name is not in the art table or a file cannot be written.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/art_table.h"
#include "platform/sdl/render/sprite_strips.h"
#include "platform/sdl/render/svg_rewrite.h"

namespace {

// The picture as the window rasterises it, before its words are drawn on.
SDL_Surface* art_only(const std::string& svg, int w, int h) {
    const std::string art = quillo::platform::sdl::rewrite_svg_for_rasteriser(svg);
    SDL_RWops* rw = SDL_RWFromConstMem(art.data(), static_cast<int>(art.size()));
    return rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
}

std::string read_file(const std::string& path) {
    std::string out;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

}  // namespace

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
        const int fw = static_cast<int>(std::lround(s->width * scale)), fh = static_cast<int>(std::lround(s->height * scale));
        const auto strip = strips.strip(*s, fw, fh);
        SDL_Surface* art = art_only(read_file(strips.default_art_dir() + "/svg/" + argv[i] + ".svg"), fw * s->frames, fh);
        if (!strip.surface || !art || IMG_SavePNG(strip.surface, (out + "/" + argv[i] + ".png").c_str()) != 0 ||
            IMG_SavePNG(art, (out + "/" + argv[i] + ".art.png").c_str()) != 0) {
            std::fprintf(stderr, "write_art_strips: %s not written\n", argv[i]);
            status = 1;
        }
        SDL_FreeSurface(art);
    }
    return status;
}
