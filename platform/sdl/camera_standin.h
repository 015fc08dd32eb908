// The desktop's stand-in for a phone camera, so photo mode can be tried for real: starting the
// camera copies a chosen picture file to the path the app asked for, as if it had been taken.
// Without a picture the camera takes nothing; the permission can be set to stay refused.
#pragma once

#include <string>

namespace quillo::platform::sdl {

struct CameraSetup {
    std::string image;        // the picture each photo copies; empty: no photo is taken
    bool permission = true;   // false: the camera permission is refused, whatever is asked
};

class CameraStandIn {
public:
    explicit CameraStandIn(CameraSetup setup) : setup_(std::move(setup)) {}

    bool permission() const { return setup_.permission; }
    // "Takes" a photo: copies the picture to `path` (a full file path), making its folder.
    // False when there is no picture to copy or it cannot be written there.
    bool take_photo(const std::string& path) const;

private:
    CameraSetup setup_;
};

}  // namespace quillo::platform::sdl
