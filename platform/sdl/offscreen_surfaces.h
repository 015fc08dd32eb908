// Off-screen drawing surfaces of the window backend: pixels in memory, drawn with the same
// frame renderer as the window, copied whole into new pictures of the picture store.
#pragma once

#include <map>
#include <memory>

#include "platform/picture_catalogue.h"
#include "platform/sdl/picture_store.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace quillo::platform::sdl {

class FrameRenderer;

class OffscreenSurfaces {
public:
    explicit OffscreenSurfaces(PictureStore& pictures);
    ~OffscreenSurfaces();
    OffscreenSurfaces(const OffscreenSurfaces&) = delete;
    OffscreenSurfaces& operator=(const OffscreenSurfaces&) = delete;

    int create(int w, int h);  // cleared to transparent; 0 when it cannot be made
    void draw_picture(int surface, int picture, double x, double y, double angle);
    int to_picture(int surface);  // a new picture in the store; 0 on failure
    void free(int surface);
    // One of the app's own pictures, rasterised at its table size, as a new picture.
    int sprite_picture(const platform::Sprite* sprite);

private:
    struct Target;
    PictureStore& pictures_;
    std::map<int, std::unique_ptr<Target>> surfaces_;
    int last_id_ = 0;
};

}  // namespace quillo::platform::sdl
