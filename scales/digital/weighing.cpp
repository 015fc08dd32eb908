#include "scales/digital/weighing.h"

#include <algorithm>
#include <cmath>

namespace quillo::digital {
namespace {

constexpr double kStepResolution = 1e6;  // tilt steps are kept to a millionth

// Weights compare with a relative tolerance far below any shown digit, so that a change that
// equals a band in decimal (1200 mg against 1200 mg) counts as equal after binary arithmetic.
double slack(double limit) { return 1e-9 * std::max(1.0, std::fabs(limit)); }
bool at_least(double value, double limit) { return value >= limit - slack(limit); }
bool within(double value, double limit) { return value <= limit + slack(limit); }

}  // namespace

double tilt_steps(double tilt_change) {
    const double steps = std::round(std::fabs(tilt_change) / kTiltStep * kStepResolution) / kStepResolution;
    return std::isfinite(steps) ? steps : 0;
}

double candidate_weight(double tilt_change, double calfactor) {
    const double steps = tilt_steps(tilt_change);
    if (steps < 1) return 0;
    return std::fabs(steps * calfactor);
}

Reading weigh_step(Reading now, double tilt_change, const WeighRules& rules) {
    const double v = candidate_weight(tilt_change, rules.calfactor);
    const double change = std::fabs(v - now.weight);
    if (rules.stabilize_on) {
        if (now.stabilized) {
            if (within(change, rules.release_band())) return now;  // the held reading stays
            now.stabilized = false;
            now.st_count = 0;
        } else {
            // Counting only while something is shown: a scale that only ever read zero is never
            // held by counting.
            if (within(change, rules.calweight) && now.weight != 0) ++now.st_count;
            if (now.st_count >= kStabilizeFrames) {
                now.stabilized = true;
                return now;
            }
        }
    }
    if (at_least(change, rules.threshold())) now.weight = v;
    return now;
}

Reading tared_reading(bool stabilize_on) { return Reading{0, stabilize_on, 0}; }

std::optional<double> calibration_factor(double calweight_mg, double tilt_change) {
    const double steps = tilt_steps(tilt_change);
    if (steps <= 0) return std::nullopt;
    return calweight_mg / steps;
}

}  // namespace quillo::digital
