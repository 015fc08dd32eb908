// Text measured as ten pixels a character and twenty a line: enough for figures that do not
// depend on the real fonts.
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace quillo::bench {

class FlatMetrics final : public quillo::platform::TextMetrics {
public:
    double line_width(quillo::platform::Font, std::string_view line) const override { return 10.0 * line.size(); }
    double line_height(quillo::platform::Font) const override { return 20; }
};

}  // namespace quillo::bench
