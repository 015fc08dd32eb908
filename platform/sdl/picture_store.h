// The window's pictures that do not come from the art table (downloads, photos): surfaces the
// renderer draws by id, in ARGB8888. Ids start at 1 and are never reused. Downloads and photos
// are decoded elsewhere (PictureDecoder, off the frame thread) and handed in with add().
#pragma once

#include <map>
#include <string>

#include "platform/sdl/render/picture_source.h"

namespace quillo::platform::sdl {

class PictureStore final : public PictureSource {
public:
    PictureStore() = default;
    ~PictureStore() override;
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Takes a surface the caller made (any format); 0 when there is none.
    int add(SDL_Surface* surface) { return adopt(surface); }
    bool size(int id, int& w, int& h) const;
    void free(int id);

    SDL_Surface* picture_surface(int id) const override;
    bool picture_size(int id, int& w, int& h) const override { return size(id, w, h); }

private:
    int adopt(SDL_Surface* s);
    std::map<int, SDL_Surface*> pictures_;
    int last_id_ = 0;
};

}  // namespace quillo::platform::sdl
