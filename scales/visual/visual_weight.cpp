#include "scales/visual/visual_weight.h"

#include <cmath>

namespace quillo::visual {
namespace {
// Marks sit on whole pixels; a shift this far below one is what the span correction's rounding
// leaves of no shift at all (114 - 100 x 1.14 comes out as 1.4e-14).
constexpr double kNoShift = 1e-6;
}  // namespace

std::optional<double> visual_shift(const VisualMarks& m) {
    const double span = m.base - m.top;
    if (span == 0) return std::nullopt;
    const double s = (m.base2 - m.top2) / span;  // spacecorrection
    const double raw = (m.base - m.line) - (m.base2 - m.line2) * s;
    return std::abs(raw) < kNoShift ? 0.0 : raw;
}

bool visual_get_weight(shell::AppState& s, const VisualMarks& m) {
    const std::optional<double> raw = visual_shift(m);
    if (!raw) return false;
    s.weight = *raw * s.calibrated_visual;
    return true;
}

}  // namespace quillo::visual
