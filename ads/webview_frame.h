// Where the web-view ad stands on the display: the frame's size and place in device pixels,
// worked out from the display and the normal (600 x 500) or tall (450 x 900) page design.
#pragma once

#include <limits>

namespace quillo::shell {
struct App;
}

namespace quillo::ads {

struct Display {
    int width = 0, height = 0;  // device pixels
    int area_top = 0;           // from the display's top edge to the app's drawing area
};

struct WebViewFrame {
    double width = 0, height = 0;
    double factor = 1;           // effective scale: width / design width (the page zoom)
    double vertical_factor = 1;  // display height / 1137, at least 0.5
    double left = 0, top = 0;
    int area_top = 0;
    bool cut = false;            // shorter than its design, to end above `floor`: its page scrolls
};

// The frame for the normal or the tall design, whose width is first scaled by `scale`: the
// display's width / 640 when the frame is worked out afresh, the effective factor of an
// earlier frame when a confirmed page changes the design. It never reaches below `floor` (a
// display y): a frame over the app's own controls would take their touches.
WebViewFrame webview_frame(const Display& display, bool tall, double scale,
                           double floor = std::numeric_limits<double>::infinity());
double horizontal_factor(const Display& display);
Display display_of(const shell::App& app);

// The frame for the current `bigblogad`, scaled from the display's width.
WebViewFrame set_webview(const shell::App& app, double floor = std::numeric_limits<double>::infinity());
// reset_webview_add (ads/banner.h) fits the web view to this frame, its zoom unchanged.

}  // namespace quillo::ads
