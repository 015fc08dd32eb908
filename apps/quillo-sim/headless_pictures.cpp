#include "apps/quillo-sim/headless_pictures.h"

#include <SDL.h>

namespace quillo::sim {

HeadlessPictureSource::~HeadlessPictureSource() {
    for (auto& [id, s] : surfaces_) SDL_FreeSurface(s);
}

SDL_Surface* HeadlessPictureSource::picture_surface(int id) const {
    if (auto it = surfaces_.find(id); it != surfaces_.end()) return it->second;
    const platform::Pixels* p = platform_.picture_pixels(id);
    if (!p) return nullptr;
    // The renderer only reads the pixels, which the platform keeps while the frame is drawn.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(p->argb.data()), p->w, p->h, 32,
                                                        p->w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (s) surfaces_[id] = s;
    return s;
}

}  // namespace quillo::sim
