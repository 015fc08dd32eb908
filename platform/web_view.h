// The embedded web view (Android): one at most, placed in view coordinates over the app, owned
// by whoever created it. state() reports what the app asked; title() the page's title once it
// loaded. common::RecordedWebView keeps the state for every backend.
#pragma once

#include <cstddef>
#include <string>

namespace quillo::platform {

// The most of a web page's title that is kept, and that a drawn frame lays out: room for every
// marker a title carries and for as much as an ad frame shows, bounded against a page whose
// title runs to megabytes.
inline constexpr std::size_t kMaxPageTitleBytes = 1024;
// The most of a title a web view reports, and so the most searched for markers before the title
// is cut for keeping (a page itself is at most a mebibyte).
inline constexpr std::size_t kMaxReportedTitleBytes = std::size_t{1} << 20;

struct WebViewState {
    bool exists = false, visible = false;
    std::string url;
    double x = 0, y = 0, w = 0, h = 0;
    double zoom = 0;
    bool cookies = false, transparent = false, scrolling = true;
    int reloads = 0;
};

class WebView {
public:
    virtual ~WebView() = default;
    virtual void init() = 0;
    // Made shown, at the place asked, with the page asked.
    virtual void create(const std::string& url, double x, double y, double w, double h) = 0;
    virtual void show(bool visible) = 0;
    virtual void move(double x, double y) = 0;
    virtual void resize(double w, double h) = 0;
    virtual void set_zoom(double zoom) = 0;
    virtual void set_transparent(bool on) = 0;
    virtual void set_cookies(bool on) = 0;
    virtual void set_scrolling(bool on) = 0;
    virtual void navigate(const std::string& url) = 0;
    virtual void reload() = 0;
    // The page's title, held by the view until its next page: a title runs to a mebibyte, so the
    // caller reads it where it stands rather than take a copy.
    virtual const std::string& title() const = 0;
    virtual void destroy() = 0;
    virtual const WebViewState& state() const = 0;
};

}  // namespace quillo::platform
