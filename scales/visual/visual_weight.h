// The visual scale's weight formula: the shift of the beam's line between two views, corrected
// for the difference in scale between them (the second view's reference span over the
// first's), times the visual calibration factor.
#pragma once

#include <optional>

#include "shell/app_state.h"

namespace quillo::visual {

// The six marks, screen y coordinates growing downward: the first view's top reference point,
// centre line and bottom reference point, then the second view's.
struct VisualMarks {
    double top = 0, line = 0, base = 0;
    double top2 = 0, line2 = 0, base2 = 0;
};

// The raw shift in pixels: (base - line) - (base2 - line2) x s, with s = (base2 - top2) /
// (base - top). The second view's distance is multiplied by s. nullopt when the first view's
// reference span is 0, where the formula has no value; a shift within rounding of 0 is 0.
std::optional<double> visual_shift(const VisualMarks& m);

// Works out `weight` (mg) from the marks and `calibrated_visual`. False, and `weight` left as
// it was, when the shift has no value.
bool visual_get_weight(shell::AppState& s, const VisualMarks& m);

}  // namespace quillo::visual
