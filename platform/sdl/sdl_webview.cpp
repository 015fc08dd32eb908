#include "platform/sdl/sdl_webview.h"

#include <algorithm>
#include <vector>

#include "platform/text_fit.h"

namespace quillo::platform::sdl {
namespace {
const std::string kLoading = "Loading...";
}  // namespace

WebViewStandIn::WebViewStandIn(HttpWorker::Limits limits, const common::BackendCore* notes)
    : notes_(notes), http_(std::move(limits)) {}

void WebViewStandIn::load(const std::string& url) {
    title_.clear();
    // Numbers keep rising, even across destroy(), so a late reply cannot pass for a newer one: if
    // page 1 is still loading when page 2 is requested, reply 1 no longer matches.
    pending_ = ++last_request_;
    http_.get(pending_, url, false);
}

void WebViewStandIn::create(const std::string& url, double x, double y, double w, double h) {
    if (notes_) notes_->note_once("web view", "pages are not embedded; the frame shows the page's title");
    RecordedWebView::create(url, x, y, w, h);
    load(url);
}

void WebViewStandIn::navigate(const std::string& url) {
    RecordedWebView::navigate(url);
    if (state_.exists) load(url);
}

void WebViewStandIn::reload() {
    RecordedWebView::reload();
    if (state_.exists) load(state_.url);
}

void WebViewStandIn::destroy() {
    RecordedWebView::destroy();
    title_.clear();
    pending_ = platform::kNoHandle;  // a page still loading is dropped when it arrives
}

void WebViewStandIn::take_replies() const {
    std::vector<HttpWorker::Reply> replies;
    http_.take_replies(replies);
    for (auto& r : replies) {
        if (r.id != pending_) continue;  // an older page, already replaced
        pending_ = platform::kNoHandle;
        // The whole title, so the app finds a marker wherever it stands; the app cuts it to keep.
        // It is made in the page's own buffer, so the page is held once, and then as its title.
        title_ = r.ok ? html_title(std::move(r.body), platform::kMaxReportedTitleBytes) : std::string();
    }
}

const std::string& WebViewStandIn::title() const {
    if (!state_.exists) title_.clear();
    else take_replies();
    return title_;
}

void WebViewStandIn::draw(platform::Canvas& canvas, int display_w, int display_h, int area_top, double view_x,
                          double view_y, double view_w, double view_h) const {
    if (!state_.exists || !state_.visible || display_w <= 0 || display_h <= 0) return;
    take_replies();
    const double sx = view_w / display_w, sy = view_h / display_h;
    const double l = view_x + state_.x * sx, t = view_y + (state_.y - area_top) * sy;
    const double r = l + state_.w * sx, b = t + state_.h * sy;
    canvas.rect(l, t, r, b, platform::Color{14, 26, 42}, 0.88);
    canvas.rect(l, t, r, b, platform::Color{95, 211, 255}, 1, true);
    const std::string& shown = title_.empty() ? (pending_ != platform::kNoHandle ? kLoading : state_.url) : title_;
    platform::TextStyle style;
    style.halign = platform::HAlign::center;
    style.valign = platform::VAlign::middle;
    canvas.text((l + r) / 2, (t + b) / 2, frame_text(canvas.metrics(), shown, std::max(10.0, r - l - 20), b - t - 20),
                style);
}

// A title runs to a mebibyte: only the part the app keeps is laid out, once for each title and
// size of the frame, and only what the frame has room for is drawn.
const std::string& WebViewStandIn::frame_text(const platform::TextMetrics& metrics, std::string_view text, double w,
                                              double h) const {
    const std::string_view kept = platform::utf8_prefix(text, platform::kMaxPageTitleBytes);
    if (kept != laid_out_.text || w != laid_out_.w || h != laid_out_.h) {
        const auto lines = platform::lines_in_box(metrics, platform::Font::normal, kept, w, h);
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "#" : "") + lines[i];
        laid_out_ = {std::string(kept), w, h, std::move(joined)};
    }
    return laid_out_.lines;
}

}  // namespace quillo::platform::sdl
