/*
 * Computes the centred rectangle a view fills in the output, and maps window points back through
 * it.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace quillo::platform::sdl {

Letterbox Letterbox::fit(int out_w, int out_h, double view_w, double view_h) {
    Letterbox b;
    if (out_w <= 0 || out_h <= 0 || view_w <= 0 || view_h <= 0) return b;
    // The tighter axis decides: a 320x240 view in 1000x600 gives min(3.125, 2.5) = 2.5, so 800x600
    // at x = 100, y = 0.
    b.scale = std::min(out_w / view_w, out_h / view_h);
    b.w = std::max(1, static_cast<int>(std::lround(view_w * b.scale)));
    b.h = std::max(1, static_cast<int>(std::lround(view_h * b.scale)));
    b.x = (out_w - b.w) / 2;
    b.y = (out_h - b.h) / 2;
    return b;
}

void Letterbox::to_view(double wx, double wy, double points_to_pixels, double& vx, double& vy) const {
    // Points on the bars give coordinates outside the view; they are not clamped.
    const double s = scale > 0 ? scale : 1;
    vx = (wx * points_to_pixels - x) / s;
    vy = (wy * points_to_pixels - y) / s;
}

}  // namespace quillo::platform::sdl
