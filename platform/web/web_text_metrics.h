// Text measured by the page with the same DejaVu faces the other backends load (served as web
// fonts, loaded before the app starts), so a layout rule wraps and centres alike everywhere.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/canvas.h"

namespace quillo::platform::web {

class WebTextMetrics final : public platform::TextMetrics {
public:
    double line_width(platform::Font font, std::string_view line) const override;
    double line_height(platform::Font font) const override;
    // A face finished loading (the app's own, or the whole face for a character beyond the page's
    // cut): what was measured before was measured with a stand-in face.
    void forget() {
        widths_.clear();
        heights_.fill(0);
    }

private:
    // Layout measures the same words again and again; asking the page costs a call across.
    mutable std::unordered_map<std::string, double> widths_;
    mutable std::array<double, 7> heights_{};
};

}  // namespace quillo::platform::web
