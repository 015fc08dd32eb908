// Text measured by the page with the same DejaVu faces the other backends load (served as web
// fonts, loaded before the app starts), so a layout rule wraps and centres alike everywhere.
#pragma once

#include <array>
#include <string_view>

#include "platform/canvas.h"
#include "platform/common/line_widths.h"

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
    mutable platform::LineWidths widths_{4096};
    mutable std::array<double, 7> heights_{};
};

}  // namespace quillo::platform::web
