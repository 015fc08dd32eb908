// How the runtime and the backends see the app's own pictures: each by its name, size, origin
// and frame count, found in a catalogue that the app provides (its picture table).
#pragma once

#include <string_view>

namespace quillo::platform {

struct Sprite {
    std::string_view name;
    int width = 0, height = 0;
    int origin_x = 0, origin_y = 0;
    int frames = 1;
};

class PictureCatalogue {
public:
    virtual ~PictureCatalogue() = default;
    // The picture called name, or nullptr when there is none.
    virtual const Sprite* find(std::string_view name) const = 0;
};

}  // namespace quillo::platform
