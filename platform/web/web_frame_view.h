// The web view in a page: an <iframe> over the canvas, placed on the page in the display's
// pixels. Zoom, transparency and cookies are kept as asked; the browser decides them for a page
// from elsewhere.
#pragma once

#include <cstddef>
#include <string>

#include "platform/common/recorded_web_view.h"
#include "platform/screen.h"

namespace quillo::platform::web {

class WebFrameView final : public common::RecordedWebView {
public:
    // The page's fetch of a frame's title keeps to the same limits as every request.
    WebFrameView(const platform::Screen& screen, std::size_t max_bytes, double timeout_ms)
        : screen_(screen), max_bytes_(max_bytes), timeout_ms_(timeout_ms) {}

    void create(const std::string& url, double x, double y, double w, double h) override;
    void show(bool visible) override;
    void move(double x, double y) override;
    void resize(double w, double h) override;
    void set_scrolling(bool on) override;
    void navigate(const std::string& url) override;
    void reload() override;
    const std::string& title() const override;
    void destroy() override;

private:
    void place() const;

    const platform::Screen& screen_;
    std::size_t max_bytes_;
    double timeout_ms_;
    mutable std::string page_title_;  // as the page last read it
};

}  // namespace quillo::platform::web
