// Pictures of the system's own, and off-screen surfaces to draw turned copies of them. Ids are
// never 0; 0 means "cannot".
#pragma once

#include <string>

#include "platform/canvas.h"

namespace quillo::platform {

class Pictures {
public:
    virtual ~Pictures() = default;
    // A picture from a file (PNG, JPEG); 0 when it cannot be loaded.
    virtual int load_picture(const std::string& path) = 0;
    virtual bool picture_size(int picture, int& w, int& h) const = 0;
    virtual void free_picture(int picture) = 0;
    // A copy of the first frame of one of the app's own pictures; 0 for none (nullptr) or
    // when it cannot be made.
    virtual int picture_from_sprite(const Sprite* sprite) = 0;
    // Off-screen drawing surfaces: made cleared, drawn into, copied whole into a new picture
    // (origin at its top-left corner), freed.
    virtual int surface_create(int w, int h) = 0;
    // Draws a picture unscaled with its top-left corner at (x, y), turned `angle` degrees
    // counter-clockwise about that corner.
    virtual void surface_draw_picture(int surface, int picture, double x, double y, double angle) = 0;
    virtual int surface_to_picture(int surface) = 0;
    virtual void surface_free(int surface) = 0;
};

}  // namespace quillo::platform
