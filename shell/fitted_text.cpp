#include "shell/fitted_text.h"
#include "platform/text_fit.h"

#include <algorithm>
#include <cmath>

namespace quillo::shell {
namespace {

constexpr double kScaleStep = 0.1;

}  // namespace

std::string cut_to_width(const platform::Canvas& canvas, platform::Font font, std::string_view text, double width,
                         double scale) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('#', start);
        out += platform::cut_line_to_width(canvas.metrics(), font, text.substr(start, end - start), width, scale);
        if (end == std::string_view::npos) break;
        out += '#';
        start = end + 1;
    }
    return out;
}

FittedText fit_text(const platform::Canvas& canvas, std::string_view text, double width, platform::Font usual,
                    double usual_max_width, platform::Font smaller) {
    if (canvas.text_width(usual, text) <= std::min(usual_max_width, width)) return {std::string(text), usual, 1, false};
    const double smaller_width = canvas.text_width(smaller, text);
    const bool is_smaller = smaller != usual;
    // Scales in tenths, counted as whole steps so the floor is reached exactly.
    const int steps = static_cast<int>(std::lround((1 - kSmallestTextScale) / kScaleStep));
    // With the floor at 0.5 there are 5 steps, so six scales are tried, from 1 down to 0.5.
    for (int i = 0; i <= steps; ++i) {
        const double scale = 1 - i * kScaleStep;
        if (smaller_width * scale <= width) return {std::string(text), smaller, scale, is_smaller};
    }
    return {cut_to_width(canvas, smaller, text, width, kSmallestTextScale), smaller, kSmallestTextScale, is_smaller};
}

void draw_fitted(platform::Canvas& canvas, double x, double y, const FittedText& fitted, platform::TextStyle style) {
    style.font = fitted.font;
    style.xscale = style.yscale = fitted.scale;
    canvas.text(x, y, fitted.text, style);
}

}  // namespace quillo::shell
