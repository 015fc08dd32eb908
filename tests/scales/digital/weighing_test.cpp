// The weighing step frame by frame: each case starts from a reading and feeds tilt changes,
// checking the reading after every frame.
#include "scales/digital/weighing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "scales/common/reading_format.h"

namespace quillo::digital {
namespace {

struct Frame {
    double tilt_change;
    double weight;
    bool stabilized;
    int st_count;
};

struct WeighCase {
    std::string name;
    WeighRules rules;
    Reading start;
    std::vector<Frame> frames;
};

// calfactor 500 mg per step, calweight 6000 mg, sensitivity 20 % (threshold 1200 mg).
constexpr WeighRules kPlain{500, 6000, 20, false};
constexpr WeighRules kStable{500, 6000, 20, true};
// Every change shows, so the candidate weight itself can be seen.
constexpr WeighRules kEveryChange{500, 6000, 0, false};

// A tilt change as the scale computes it, from two readings (not exact in binary).
constexpr double change(double tilt, double centre) { return tilt - centre; }

// n frames like f; the count goes up by `counted` (0 or 1) each frame from f's.
std::vector<Frame> repeat(Frame f, int n, int counted) {
    std::vector<Frame> out;
    for (int i = 0; i < n; ++i) out.push_back({f.tilt_change, f.weight, f.stabilized, f.st_count + i * counted});
    return out;
}
std::vector<Frame> join(std::vector<std::vector<Frame>> parts) {
    std::vector<Frame> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<WeighCase>& cases() {
    static const std::vector<WeighCase> all = {
        {"the dead band ends at exactly one step", kEveryChange, {},
         {{0.0099, 0, false, 0},
          {0.01, 500, false, 0},
          {change(0.12, 0.11), 500, false, 0},
          {change(0.11, 0.12), 500, false, 0},  // the other way reads the same
          {0.015, 750, false, 0},
          {-0.12, 6000, false, 0},
          {0.0, 0, false, 0}}},
        {"the threshold is calweight x sensitivity / 100, inclusive", {100, 6000, 20, false}, {},
         {{0.11, 0, false, 0},                   // 1100 mg: less than 1200, not shown
          {change(0.35, 0.23), 1200, false, 0},  // exactly 1200: shown
          {0.23, 1200, false, 0},                // 1100 from the shown weight
          {0.24, 2400, false, 0},
          {0.12, 1200, false, 0}}},
        {"stabilisation never counts while the weight is 0", kStable, {},
         join({repeat({0.0, 0, false, 0}, 12, 0), {{0.005, 0, false, 0}}})},
        {"ten counted frames hold the reading, and that frame does not update it", kStable, {},
         join({{{0.12, 6000, false, 0}},              // shown; nothing counted while it was 0
               repeat({0.12, 6000, false, 1}, 9, 1),  // counts 1..9
               {{0.15, 6000, true, 10},               // 1500 away would show, but it is held now
                {0.14, 6000, true, 10}}})},           // 1000 away: within 2 x calfactor, still held
        {"a frame outside the counting band does not clear the count", kStable, {6000, false, 8},
         {{0.25, 12500, false, 8},   // 6500 away: beyond calweight, not counted, but shown
          {0.25, 12500, false, 9},
          {0.25, 12500, true, 10}}},
        {"a held reading is released only beyond 2 x calfactor", kStable, {6000, true, 0},
         {{0.14, 6000, true, 0},     // exactly 1000 away: held
          {0.1401, 6000, false, 0},  // 1005 away: released; less than the threshold, not shown
          {0.15, 7500, false, 1}}},
        {"a release shows the new weight in the same frame", kStable, {6000, true, 4},
         {{0.16, 8000, false, 0}}},
        {"a tared zero is held until the reading moves beyond 2 x calfactor", kStable, tared_reading(true),
         {{0.02, 0, true, 0}, {change(0.25, 0.22), 1500, false, 0}}},
        {"without stabilisation nothing is counted or held", kPlain, {6000, false, 0},
         repeat({0.12, 6000, false, 0}, 12, 0)},
    };
    return all;
}

TEST(WeighStep, FrameByFrame) {
    for (const auto& c : cases()) {
        Reading r = c.start;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            r = weigh_step(r, f.tilt_change, c.rules);
            // Without stabilisation the count stays wherever it was.
            const int want_count = c.rules.stabilize_on ? f.st_count : c.start.st_count;
            EXPECT_TRUE(r.weight == f.weight && r.stabilized == f.stabilized && r.st_count == want_count)
                << c.name << ", frame " << i + 1 << " (tilt change " << f.tilt_change << "): expected weight "
                << f.weight << " stabilized " << f.stabilized << " st_count " << want_count << ", got weight "
                << r.weight << " stabilized " << r.stabilized << " st_count " << r.st_count;
        }
    }
}

TEST(WeighStep, ATareLeavesZeroHeldOnlyWithStabilisation) {
    const Reading on = tared_reading(true), off = tared_reading(false);
    EXPECT_EQ(on.weight, 0);
    EXPECT_TRUE(on.stabilized);
    EXPECT_EQ(on.st_count, 0);
    EXPECT_FALSE(off.stabilized);
}

TEST(TiltSteps, DecimalChangesCountAsTheStepsTheyAre) {
    EXPECT_EQ(tilt_steps(change(0.12, 0.11)), 1);
    EXPECT_EQ(tilt_steps(change(0.35, 0.23)), 12);
    EXPECT_EQ(tilt_steps(-0.09), 9);
    EXPECT_EQ(tilt_steps(0.0125), 1.25);
    EXPECT_EQ(tilt_steps(0), 0);
}

TEST(CalibrationFactor, CalweightPerStepOfTheChange) {
    const std::vector<std::pair<double, std::optional<double>>> cases = {
        // tilt change, factor for calweight 6000
        {0.12, 500}, {-0.12, 500}, {change(0.35, 0.23), 500}, {0.03, 2000}, {0.005, 12000},
        // No change, and one too small to count as any: no factor follows.
        {0, std::nullopt}, {0.30000000000000004 - 0.3, std::nullopt}, {NAN, std::nullopt},
    };
    for (const auto& [tilt, want] : cases)
        EXPECT_EQ(calibration_factor(6000, tilt), want) << "tilt change " << tilt;
    EXPECT_EQ(calibration_factor(0, 0.12), 0) << "a calibration weight of 0 gives factor 0";
}

TEST(CalibrationFactor, TheSameTiltThenReadsTheCalibrationWeight) {
    const double factor = calibration_factor(6000, change(0.37, 0.25)).value();
    const double mg = candidate_weight(change(0.37, 0.25), factor);
    EXPECT_EQ(mg, 6000);
    EXPECT_EQ(scales::reading_format(mg, "Grams", "2"), "6.00");
}

}  // namespace
}  // namespace quillo::digital
