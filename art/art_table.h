// The one table of every picture the app draws: its name, size, origin and frame count.
// Hit tests (bounding boxes) come from here, so the headless and window backends agree.
#pragma once

#include <string_view>

namespace quillo::art {

struct Sprite {
    std::string_view name;
    int width = 0, height = 0;
    int origin_x = 0, origin_y = 0;
    int frames = 1;
};

// The picture called name, or nullptr when the table has none.
const Sprite* find(std::string_view name);

}  // namespace quillo::art
