// Real time into whole frames at a fixed rate.
#include <gtest/gtest.h>

#include "platform/common/frame_clock.h"

namespace quillo::platform::common {
namespace {

// Each case spans ten seconds, such as 1440 intervals of 1000 / 144 ms, and so expects 600 frames.
// One frame of slack allows for rounding in the summed intervals.
TEST(FrameClock, RunsWholeFramesWhateverTheDisplayRate) {
    struct {
        const char* display;
        double interval_ms;
        int intervals, frames;
    } cases[] = {
        {"60 Hz", 1000.0 / 60, 600, 600},
        {"144 Hz", 1000.0 / 144, 1440, 600},
        {"30 Hz", 1000.0 / 30, 300, 600},
        {"75 Hz", 1000.0 / 75, 750, 600},
    };
    for (const auto& c : cases) {
        FrameClock clock(60);
        int frames = 0;
        for (int i = 0; i < c.intervals; ++i) frames += clock.advance(c.interval_ms);
        EXPECT_NEAR(frames, c.frames, 1) << "ten seconds on a " << c.display << " display";
    }
}

TEST(FrameClock, AStallRunsAFewFramesNotTheBacklog) {
    // At most four frames may run in one call. The stall of 5000 ms is worth 300 frames at 60 per
    // second, and the other 296 must not turn up in later calls.
    FrameClock clock(60, 4);
    EXPECT_EQ(clock.advance(5000), 4);
    EXPECT_EQ(clock.advance(0), 0) << "the rest of the stall is dropped";
    EXPECT_EQ(clock.advance(-20), 0) << "time never runs backwards";
    EXPECT_GT(clock.ms_to_next(), 0);
}

}  // namespace
}  // namespace quillo::platform::common
