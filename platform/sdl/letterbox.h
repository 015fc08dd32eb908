// Where the app's view stands in the window: scaled uniformly to fit, centred, the rest left as
// bars. Output pixels (the drawable, which is larger than the window on high-DPI screens) and
// window points (where mouse and touch events land) are both handled.
#pragma once

namespace quillo::platform::sdl {

struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0;  // the view's rectangle in output pixels
    double scale = 1;                // output pixels per view pixel

    // The largest rectangle of the view's shape that fits an output of out_w x out_h.
    static Letterbox fit(int out_w, int out_h, double view_w, double view_h);

    // A point in window points to view coordinates; points_to_pixels is drawable / window size.
    void to_view(double wx, double wy, double points_to_pixels, double& vx, double& vy) const;
};

}  // namespace quillo::platform::sdl
