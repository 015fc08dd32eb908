/*
 * Works out how the prank reading moves, one step per call: the caller passes each returned weight
 * back in until more is false. Nothing is remembered between calls, and chance comes only from the
 * generator passed in.
 */
#include "scales/fake/fake_steps.h"

#include <cmath>

#include "shell/helpers.h"
#include "shell/setting_numbers.h"

namespace quillo::fake {
namespace {

constexpr double kQuarter = 4;
constexpr double kVariationShare = 20;  // a and b below target / 20: within 5 % either way
constexpr double kResidueBelowMg = 20;
constexpr int kResidueChoices = 3;  // the residue, 0 or 0

// Frames of a pause: base + r with r uniform in [0, spread).
int pause(platform::Random& random, int base, double spread) {
    // A spread of 8 gives whole numbers 0 to 7, so a base of 2 yields 2 to 9 frames.
    return base + static_cast<int>(std::floor(random.random(spread)));
}

}  // namespace

int corner_slot(double x, double y, double ox, double oy) {
    const bool left = x < ox;
    const bool above = y < oy;
    if (above) return left ? 1 : 2;
    return left ? 3 : 4;
}

double stored_amount(std::string_view text) { return shell::setting_amount(text); }

double shown_amount(std::string_view text) {
    const double value = shell::text_number(text);
    return std::isfinite(value) ? value : 0;
}

std::string added_target(std::string_view target, std::string_view slot) {
    return shell::number_text(stored_amount(target) + stored_amount(slot));
}

double rise_start(double target) { return target / kQuarter; }

// For a target of 1000, rise_start shows 250 and the steps give 500, 750 and 1000, where the rise
// ends. Variation then adds a - b, each below 50, so small shifts are likelier than large ones.
Step step_up(double weight, double target, bool vary, platform::Random& random) {
    weight += target / kQuarter;
    if (weight < target) return {weight, true};
    if (vary) {
        const double a = random.random(target / kVariationShare);
        const double b = random.random(target / kVariationShare);
        weight += a - b;
    }
    return {weight, false};
}

// A rise that ended at 1030 for a target of 1000 falls to 780, 530, 280 and 30; the next step
// would pass zero, so it ends the fall.
Step step_down(double weight, double target, bool vary, platform::Random& random) {
    weight -= target / kQuarter;
    if (weight > 0) return {weight, true};
    if (!vary) return {0, false};
    const bool residue = random.irandom(kResidueChoices - 1) == 0;
    return {residue ? random.random(kResidueBelowMg) : 0, false};
}

int short_pause(platform::Random& random) { return pause(random, 2, 8); }
int rise_pause(platform::Random& random) { return pause(random, 4, 14); }

}  // namespace quillo::fake
