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
    // A face finished loading (the whole face, for a character beyond the page's cut): widths
    // measured before were measured with a stand-in face.
    void forget_widths() { widths_.clear(); }

private:
    // Layout measures the same words again and again; asking the page costs a call across.
    mutable std::unordered_map<std::string, double> widths_;
    mutable std::array<double, 7> heights_{};
};

}  // namespace quillo::platform::web
