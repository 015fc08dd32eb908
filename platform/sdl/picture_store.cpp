#include "platform/sdl/picture_store.h"

#include <SDL.h>


namespace quillo::platform::sdl {

PictureStore::~PictureStore() {
    for (auto& [id, s] : pictures_) SDL_FreeSurface(s);
}

// Takes ownership whether it succeeds or not: a surface in another format is freed even when its
// conversion fails, so the caller must not touch it afterwards.
int PictureStore::adopt(SDL_Surface* s) {
    if (!s) return 0;
    SDL_Surface* argb = s;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
    }
    if (!argb) return 0;
    pictures_[++last_id_] = argb;
    return last_id_;
}

bool PictureStore::size(int id, int& w, int& h) const {
    SDL_Surface* s = picture_surface(id);
    if (!s) return false;
    w = s->w;
    h = s->h;
    return true;
}

void PictureStore::free(int id) {
    auto it = pictures_.find(id);
    if (it == pictures_.end()) return;
    SDL_FreeSurface(it->second);
    pictures_.erase(it);
}

SDL_Surface* PictureStore::picture_surface(int id) const {
    auto it = pictures_.find(id);
    return it == pictures_.end() ? nullptr : it->second;
}

}  // namespace quillo::platform::sdl
