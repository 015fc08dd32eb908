// The web view as the app asked for it: every call is kept in its state, and the page's title
// is whatever the backend last learnt. The headless and null backends use it as it is; a
// backend with a real view (or a stand-in that fetches pages) builds on it.
#pragma once

#include <string>

#include "platform/web_view.h"

namespace quillo::platform::common {

class RecordedWebView : public WebView {
public:
    void init() override { initialised_ = true; }
    void create(const std::string& url, double x, double y, double w, double h) override;
    void show(bool visible) override { state_.visible = state_.exists && visible; }
    void move(double x, double y) override { state_.x = x, state_.y = y; }
    void resize(double w, double h) override { state_.w = w, state_.h = h; }
    void set_zoom(double zoom) override { state_.zoom = zoom; }
    void set_transparent(bool on) override { state_.transparent = on; }
    void set_cookies(bool on) override { state_.cookies = on; }
    void set_scrolling(bool on) override { state_.scrolling = on; }
    void navigate(const std::string& url) override { state_.url = url; }
    void reload() override { ++state_.reloads; }
    // The title set last, while a view exists.
    const std::string& title() const override { return state_.exists ? title_ : no_title_; }
    void destroy() override { state_ = WebViewState{}; }
    const WebViewState& state() const override { return state_; }

    void set_title(std::string title) { title_ = std::move(title); }
    bool initialised() const { return initialised_; }

protected:
    WebViewState state_;

private:
    std::string title_;
    static inline const std::string no_title_;
    bool initialised_ = false;
};

}  // namespace quillo::platform::common
