// The desktop's stand-in for the embedded web view: it keeps the state the app gives it, fetches
// each page it is pointed at (off the frame thread) and reports that page's title, so the app's
// title-marker rules work against a real server; it draws the frame with the title in it.
// SdlPlatform's web-view calls map one to one onto these methods.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/sdl/html_title.h"
#include "platform/sdl/http_worker.h"

namespace quillo::platform::sdl {

class WebViewStandIn {
public:
    explicit WebViewStandIn(HttpWorker::Limits limits = {});

    void create(const std::string& url, double x, double y, double w, double h);
    void show(bool visible) { state_.visible = state_.exists && visible; }
    void move(double x, double y) { state_.x = x, state_.y = y; }
    void resize(double w, double h) { state_.w = w, state_.h = h; }
    void set_zoom(double zoom) { state_.zoom = zoom; }
    void set_transparent(bool on) { state_.transparent = on; }
    void set_cookies(bool on) { state_.cookies = on; }
    void set_scrolling(bool on) { state_.scrolling = on; }
    void navigate(const std::string& url);
    void reload();
    void destroy();
    // The title of the page last loaded; empty while it loads, when it failed, or with no view.
    std::string title() const;
    // A page is on its way.
    bool loading() const {
        take_replies();
        return pending_ != platform::kNoHandle;
    }
    const platform::WebViewState& state() const { return state_; }

    // The frame and its title over the app, for a display of display_w x display_h device
    // pixels whose drawing area starts area_top below its top, shown through the app's view.
    void draw(platform::Canvas& canvas, int display_w, int display_h, int area_top, double view_x, double view_y,
              double view_w, double view_h) const;

private:
    void load(const std::string& url);
    void take_replies() const;

    platform::WebViewState state_;
    mutable HttpWorker http_;
    mutable std::string title_;
    mutable platform::Handle pending_ = platform::kNoHandle;
    platform::Handle last_request_ = 0;
};

}  // namespace quillo::platform::sdl
