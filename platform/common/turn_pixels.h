// Drawing one picture's pixels into another turned by an angle, for backends that keep
// pictures in memory (the headless one's off-screen surfaces, the window's quarter turns). Pixels are 0xAARRGGBB, row by
// row, and are copied, not blended. Quarter turns at whole-pixel places take an exact, cache-
// friendly path; other angles sample the nearest source pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillo::platform {

struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint32_t> argb;  // w * h values; empty for a picture known by size only
    bool has_pixels() const { return !argb.empty(); }
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * w + x]; }
};

// Pixels where they lie: w x h of them, rows `pitch` pixels apart.
struct PixelsView {
    const std::uint32_t* px = nullptr;
    int w = 0, h = 0;
    std::ptrdiff_t pitch = 0;
};
struct PixelsTarget {
    std::uint32_t* px = nullptr;
    int w = 0, h = 0;
    std::ptrdiff_t pitch = 0;
};

// Whether a turn of `angle` degrees about a corner at (x, y) is a quarter turn at a whole pixel:
// the exact path, which moves each pixel as it is.
bool is_quarter_turn(double x, double y, double angle);

// Draws `src` unscaled into `dst` with its top-left corner at (x, y), turned `angle` degrees
// counter-clockwise about that corner (as the screen shows it: y grows downward). What falls
// outside `dst` is cut off.
void draw_turned(const Pixels& src, Pixels& dst, double x, double y, double angle);
// The same on pixels where they lie (a surface's own).
void draw_turned(const PixelsView& src, const PixelsTarget& dst, double x, double y, double angle);

}  // namespace quillo::platform
