// Drawing one picture's pixels into another turned by an angle, for backends that keep
// pictures in memory (the headless one's off-screen surfaces). Pixels are 0xAARRGGBB, row by
// row, and are copied, not blended. Quarter turns at whole-pixel places take an exact, cache-
// friendly path; other angles sample the nearest source pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace quillo::platform {

struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint32_t> argb;  // w * h values; empty for a picture known by size only
    bool has_pixels() const { return !argb.empty(); }
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * w + x]; }
};

// Draws `src` unscaled into `dst` with its top-left corner at (x, y), turned `angle` degrees
// counter-clockwise about that corner (as the screen shows it: y grows downward). What falls
// outside `dst` is cut off.
void draw_turned(const Pixels& src, Pixels& dst, double x, double y, double angle);

}  // namespace quillo::platform
