// Where the renderer finds the pixels of a picture op (downloads, photos): the backend that
// loaded the picture owns it and answers by id.
#pragma once

struct SDL_Surface;

namespace quillo::platform::sdl {

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // The decoded picture, or nullptr when the id is not loaded. The source keeps ownership;
    // the renderer reads it during the render call only (and caches a texture per id while the
    // pointer stays the same).
    virtual SDL_Surface* picture_surface(int id) const = 0;
    // The size of a picture that has no pixels to show, so its gray placeholder is drawn that
    // big; false when unknown (nothing is drawn then).
    virtual bool picture_size(int id, int& w, int& h) const {
        (void)id, (void)w, (void)h;
        return false;
    }
};

}  // namespace quillo::platform::sdl
