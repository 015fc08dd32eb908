/*
 * Computes new mark positions without storing them: the caller writes the result back, for which
 * ViewMarks::of gives the pointer. The struct only points at the marks, so they must outlive it.
 */
#include "scales/visual/mark_rules.h"

#include <algorithm>

namespace quillo::visual {
namespace {
constexpr double kBaseAboveLine = 20, kBaseAboveBottom = 40;
constexpr double kTopMin = 50, kTopAboveLine = 20;
constexpr double kLineInside = 5;
constexpr double kTapMargin = 100;

// std::clamp needs lo <= hi; marks that taps have pushed out of order give the upper bound.
double within(double y, double lo, double hi) { return std::min(std::max(y, lo), hi); }
}  // namespace

double* ViewMarks::of(Mark m) const {
    switch (m) {
        case Mark::bottom: return base;
        case Mark::top: return top;
        case Mark::line: return line;
        case Mark::none: break;
    }
    return nullptr;
}

// With the line at 300 and a height of 800, the bottom mark may lie from 320 to 760, so a finger
// at 310 gives 320.
double dragged_to(Mark mark, double finger_y, const ViewMarks& v, double height) {
    switch (mark) {
        case Mark::bottom: return within(finger_y, *v.line + kBaseAboveLine, height - kBaseAboveBottom);
        case Mark::top: return within(finger_y, kTopMin, *v.line - kTopAboveLine);
        case Mark::line: return within(finger_y, *v.top + kLineInside, *v.base - kLineInside);
        case Mark::none: break;
    }
    return finger_y;
}

// Both limits are strict: a mark at 101 can still step up to 100 but no further. A release exactly
// on the mark leaves it there.
double tapped_to(double mark_y, double release_y, double height) {
    if (release_y < mark_y && mark_y > kTapMargin) return mark_y - 1;
    if (release_y > mark_y && mark_y < height - kTapMargin) return mark_y + 1;
    return mark_y;
}

}  // namespace quillo::visual
