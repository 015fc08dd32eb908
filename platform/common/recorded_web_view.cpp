#include "platform/common/recorded_web_view.h"

namespace quillo::platform::common {

void RecordedWebView::create(const std::string& url, double x, double y, double w, double h) {
    state_ = WebViewState{};
    state_.exists = true;
    state_.visible = true;
    state_.url = url;
    state_.x = x, state_.y = y, state_.w = w, state_.h = h;
}

}  // namespace quillo::platform::common
