// The digital scale's arithmetic, apart from any screen: tilt changes counted in tilt steps,
// one frame of weighing (dead band, sensitivity threshold, stabilisation), the reading a
// completed tare leaves, and the calibration factor. DigitalReadout and CalibrateButton call these.
#pragma once

#include <optional>

namespace quillo::digital {

// One tilt step, 0.01 of the tilt y reading: the unit of tilt changes and the dead band's width.
inline constexpr double kTiltStep = 0.01;
// Frames within the counting band after which a reading is held.
inline constexpr int kStabilizeFrames = 10;

// |tilt change| in tilt steps, rounded to a millionth of a step: readings such as 0.12 - 0.11
// are not exact in binary, and must count as the one step they are (0 for a non-finite change).
double tilt_steps(double tilt_change);

// What a frame's weighing needs from the settings, already as numbers.
struct WeighRules {
    double calfactor = 0;    // mg per tilt step
    double calweight = 0;    // mg: the counting band of stabilisation
    double sensitivity = 0;  // percent of calweight: the smallest change that is shown
    bool stabilize_on = false;

    double threshold() const { return calweight * sensitivity / 100; }
    double release_band() const { return 2 * calfactor; }
};

// The reading on show and the stabilisation count behind it.
struct Reading {
    double weight = 0;  // mg
    bool stabilized = false;  // held: the reading stays until the tilt leaves the band
    int st_count = 0;   // qualifying frames since the last reset; a frame outside does not clear it
};

// The weight a tilt change stands for: 0 inside the dead band (under one step), otherwise the
// steps times calfactor, whichever way the phone tilts.
double candidate_weight(double tilt_change, double calfactor);

// One frame of weighing, given the tilt change from the zero reference.
Reading weigh_step(Reading now, double tilt_change, const WeighRules& rules);

// The reading right after a tare completes: zero, counted afresh, held when stabilisation is on.
Reading tared_reading(bool stabilize_on);

// The calibration factor (mg per tilt step) from the calibration weight and the tilt change it
// caused; nullopt when it caused none, as no factor follows from that. The factor may still be
// one no scale can weigh with (0 for a weight of 0): the caller checks it.
std::optional<double> calibration_factor(double calweight_mg, double tilt_change);

}  // namespace quillo::digital
