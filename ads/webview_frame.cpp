#include "ads/webview_frame.h"

#include <algorithm>

#include "ads/banner.h"
#include "ads/link_service.h"
#include "shell/app.h"

namespace quillo::ads {

namespace {
constexpr double kDesignWidth = 640, kDesignHeight = 1137;
constexpr double kMaxWidth = 1050;
constexpr double kSideMargin = 50;
}  // namespace

double horizontal_factor(const Display& display) { return display.width / kDesignWidth; }

WebViewFrame webview_frame(const Display& display, bool tall, double scale, double floor) {
    const double design_w = tall ? 450 : 600;
    const double design_h = tall ? 900 : 500;
    WebViewFrame f;
    f.area_top = display.area_top;
    f.vertical_factor = std::max(0.5, display.height / kDesignHeight);
    double w = design_w * scale;
    w = std::min(w, kMaxWidth);
    w = std::max(w, design_w);
    w = std::min(w, display.width - kSideMargin);  // a narrow display wins over the design floor
    f.width = std::max(0.0, w);                    // never negative, however small the display
    f.height = f.width * design_h / design_w;
    f.factor = f.width / design_w;
    f.left = (display.width - f.width) / 2;
    f.top = tall ? display.area_top + 130 * f.vertical_factor - 10 : display.area_top + 200 * f.vertical_factor;
    if (f.top + f.height > floor) {
        f.height = std::max(0.0, floor - f.top);
        f.cut = true;
    }
    return f;
}

Display display_of(const shell::App& app) {
    return {app.platform.screen().display_width(), app.platform.screen().display_height(), app.platform.screen().drawing_area_top()};
}

WebViewFrame set_webview(const shell::App& app, double floor) {
    const Display d = display_of(app);
    return webview_frame(d, app.state.bigblogad, horizontal_factor(d), floor);
}

// The web view is hidden first; the rest waits for the network and web views being allowed.
void reset_webview_add(shell::App& app, int n) {
    app.platform.web_view().show(false);
    if (!app.platform.network().network_up() || !app.state.allowwebview) return;
    const WebViewFrame f = set_webview(app);
    app.platform.web_view().resize(f.width, f.height);
    app.platform.web_view().move(f.left, f.top);
    app.platform.web_view().navigate(house_ad_page(app, n));
}

}  // namespace quillo::ads
