/*
 * Measures text through calls to the page and keeps line heights for reuse.
 */
#include "platform/web/web_text_metrics.h"

#include "platform/web/web_bridge.h"

namespace quillo::platform::web {

double WebTextMetrics::line_width(platform::Font f, std::string_view line) const {
    if (line.empty()) return 0;
    return widths_.get(f, line, [](platform::Font font, std::string_view text) {
        return qw_text_width(platform::font_bold(font), platform::font_size(font), text.data(), text.size());
    });
}

double WebTextMetrics::line_height(platform::Font f) const {
    // The modulo keeps the index inside the array; 0 means not measured yet, which is how forget()
    // makes the page be asked again.
    double& h = heights_[static_cast<std::size_t>(f) % heights_.size()];
    if (h <= 0) h = qw_line_height(platform::font_bold(f), platform::font_size(f));
    return h;
}

}  // namespace quillo::platform::web
