#include "platform/sdl/sdl_webview.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace quillo::platform::sdl {

namespace {

std::size_t find_nocase(std::string_view text, std::string_view what, std::size_t from = 0) {
    auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                          what.begin(), what.end(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

std::string decode_entities(std::string_view s) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&#x27;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        if (s[i] == '&')
            for (const auto& [name, ch] : kEntities)
                if (s.substr(i, name.size()) == name) {
                    out += ch;
                    i += name.size();
                    replaced = true;
                    break;
                }
        if (!replaced) out += s[i++];
    }
    return out;
}

std::string squeeze_blanks(std::string_view s) {
    std::string out;
    for (char c : s) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

std::string html_title(std::string_view page) {
    const std::size_t open = find_nocase(page, "<title");
    if (open == std::string_view::npos) return {};
    const std::size_t start = page.find('>', open);
    if (start == std::string_view::npos) return {};
    const std::size_t end = find_nocase(page, "</title", start);
    if (end == std::string_view::npos) return {};
    // Entities and blanks only ever shrink a text, so a title cut first keeps the whole bound.
    const std::string_view raw = page.substr(start + 1, end - start - 1);
    return std::string(platform::utf8_prefix(squeeze_blanks(decode_entities(raw)), platform::kMaxPageTitleBytes));
}

WebViewStandIn::WebViewStandIn(HttpWorker::Limits limits) : http_(std::move(limits)) {}

void WebViewStandIn::load(const std::string& url) {
    title_.clear();
    pending_ = ++last_request_;
    http_.get(pending_, url, false);
}

void WebViewStandIn::create(const std::string& url, double x, double y, double w, double h) {
    state_ = platform::WebViewState{};
    state_.exists = true;
    state_.visible = true;
    state_.url = url;
    state_.x = x, state_.y = y, state_.w = w, state_.h = h;
    load(url);
}

void WebViewStandIn::navigate(const std::string& url) {
    state_.url = url;
    if (state_.exists) load(url);
}

void WebViewStandIn::reload() {
    ++state_.reloads;
    if (state_.exists) load(state_.url);
}

void WebViewStandIn::destroy() {
    state_ = platform::WebViewState{};
    title_.clear();
    pending_ = platform::kNoHandle;  // a page still loading is dropped when it arrives
}

void WebViewStandIn::take_replies() const {
    std::vector<HttpWorker::Reply> replies;
    http_.take_replies(replies);
    for (const auto& r : replies) {
        if (r.id != pending_) continue;  // an older page, already replaced
        pending_ = platform::kNoHandle;
        title_ = r.ok ? html_title(r.body) : std::string();
    }
}

std::string WebViewStandIn::title() const {
    if (!state_.exists) return {};
    take_replies();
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
    const std::string shown = title_.empty() ? (pending_ != platform::kNoHandle ? "Loading..." : state_.url) : title_;
    platform::TextStyle style;
    style.halign = platform::HAlign::center;
    style.valign = platform::VAlign::middle;
    style.wrap_width = std::max(10.0, r - l - 20);
    canvas.text((l + r) / 2, (t + b) / 2, shown, style);
}

}  // namespace quillo::platform::sdl
