// Pictures of the system's own, and off-screen surfaces to draw turned copies of them. Ids are
// never 0; 0 means "cannot".
#pragma once

#include <cstdint>
#include <string>

#include "platform/answers.h"
#include "platform/canvas.h"

namespace quillo::platform {

// The most pixels a photo may have: a phone camera's usual 12-megapixel photo passes, while
// decoding one at the limit (its pixels, and a progressive JPEG's coefficients) already takes
// about 150 MiB; a photo past it (a 50-megapixel camera's, or a small file that claims to be one)
// is refused for its size without being decoded.
inline constexpr std::int64_t kMaxPhotoPixels = std::int64_t{4096} * 4096;

// A photo being loaded: its answer comes later under `pending`, or is here at once.
struct PhotoLoad {
    Handle pending = kNoHandle;
    PictureReply now{};
};

class Pictures {
public:
    virtual ~Pictures() = default;
    // Loads a photo file (JPEG, PNG, GIF, BMP) as a picture off the frame thread: its
    // PictureReply comes through Events::take_answers() under the handle, or, from a backend that
    // has it at once, in `now`. A photo over kMaxPhotoPixels is refused as too large; a larger
    // one than the visual scale can show is kept smaller, in its shape. The file stays.
    virtual PhotoLoad load_photo(const std::string& path) = 0;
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
