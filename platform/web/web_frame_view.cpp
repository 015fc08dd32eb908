#include "platform/web/web_frame_view.h"

#include "platform/web/web_bridge.h"

namespace quillo::platform::web {

void WebFrameView::create(const std::string& url, double x, double y, double w, double h) {
    RecordedWebView::create(url, x, y, w, h);
    qw_webview_create(url.data(), url.size(), static_cast<double>(max_bytes_), timeout_ms_);
    place();
}

void WebFrameView::place() const {
    if (!state_.exists) return;
    qw_webview_place(state_.visible, state_.x, state_.y - screen_.drawing_area_top(), state_.w, state_.h,
                     screen_.display_width(), screen_.display_height());
}

void WebFrameView::show(bool visible) {
    RecordedWebView::show(visible);
    place();
}

void WebFrameView::move(double x, double y) {
    RecordedWebView::move(x, y);
    place();
}

void WebFrameView::resize(double w, double h) {
    RecordedWebView::resize(w, h);
    place();
}

void WebFrameView::set_scrolling(bool on) {
    RecordedWebView::set_scrolling(on);
    if (state_.exists) qw_webview_scrolling(on);
}

void WebFrameView::navigate(const std::string& url) {
    RecordedWebView::navigate(url);
    if (state_.exists) qw_webview_navigate(url.data(), url.size(), 0);
}

void WebFrameView::reload() {
    RecordedWebView::reload();
    if (state_.exists) qw_webview_navigate(state_.url.data(), state_.url.size(), 1);
}

const std::string& WebFrameView::title() const {
    page_title_ = state_.exists ? take_page_string(qw_webview_title()) : std::string();
    return page_title_;
}

void WebFrameView::destroy() {
    if (state_.exists) qw_webview_destroy();
    RecordedWebView::destroy();
}

}  // namespace quillo::platform::web
