#include "platform/web/web_text_metrics.h"

#include "platform/web/web_bridge.h"

namespace quillo::platform::web {
namespace {
constexpr std::size_t kWidthCacheLimit = 4096;
}

double WebTextMetrics::line_width(platform::Font f, std::string_view line) const {
    if (line.empty()) return 0;
    std::string key;
    key.reserve(line.size() + 1);
    key.push_back(static_cast<char>('0' + static_cast<int>(f)));
    key.append(line);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    const double w = qw_text_width(platform::font_bold(f), platform::font_size(f), line.data(), line.size());
    if (widths_.size() >= kWidthCacheLimit) widths_.clear();
    widths_.emplace(std::move(key), w);
    return w;
}

double WebTextMetrics::line_height(platform::Font f) const {
    double& h = heights_[static_cast<std::size_t>(f) % heights_.size()];
    if (h <= 0) h = qw_line_height(platform::font_bold(f), platform::font_size(f));
    return h;
}

}  // namespace quillo::platform::web
