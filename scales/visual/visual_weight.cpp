#include "scales/visual/visual_weight.h"

namespace quillo::visual {

std::optional<double> visual_shift(const VisualMarks& m) {
    const double span = m.base - m.top;
    if (span == 0) return std::nullopt;
    const double s = (m.base2 - m.top2) / span;  // spacecorrection
    return (m.base - m.line) - (m.base2 - m.line2) * s;
}

bool visual_get_weight(shell::AppState& s, const VisualMarks& m) {
    const std::optional<double> raw = visual_shift(m);
    if (!raw) return false;
    s.weight = *raw * s.calibrated_visual;
    return true;
}

}  // namespace quillo::visual
