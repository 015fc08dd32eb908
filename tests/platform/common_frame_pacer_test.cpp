// When a frame loop wakes: in the frame the app's next change is due, no earlier and no later,
// and every frame where the app cannot tell.
#include <gtest/gtest.h>

#include "platform/common/frame_pacer.h"
#include "platform/view.h"

namespace quillo::platform::common {
namespace {

const double kFrame = 1000.0 / kFrameRate;
constexpr int kFar = 1 << 30;  // nothing due at all

TEST(FramePacer, SleepsUntilTheFrameTheNextChangeIsDueIn) {
    const FramePacer pacer(kFrameRate);
    struct {
        const char* what;
        int frames_due;
        double until_next_ms;
        bool busy;
        int frames;  // the frames due when it wakes
        double ms;
    } cases[] = {
        {"unknown, or a change in the next frame: every frame", 1, 12, false, 1, 12},
        {"a frame overdue runs at once", 1, -3, false, 1, 0},
        {"a timer 10 frames ahead (the start button's pulse)", 10, 5, false, 10, 5 + 9 * kFrame},
        {"a timer 2 frames ahead", 2, kFrame, false, 2, 2 * kFrame},
        {"nothing due: the longest sleep", kFar, kFrame, false, FramePacer::kLongestSleepFrames,
         FramePacer::kLongestSleepFrames * kFrame},
        {"work under way that cannot wake the loop: looked at every 50 ms", kFar, kFrame, true, 3,
         3 * kFrame},
        {"and sooner where a change is due sooner", 2, kFrame, true, 2, 2 * kFrame},
        {"and at frame rate where every frame is", 1, 4, true, 1, 4},
    };
    for (const auto& c : cases) {
        const FrameSleep s = pacer.plan(c.frames_due, c.until_next_ms, c.busy);
        EXPECT_EQ(s.frames, c.frames) << c.what;
        EXPECT_NEAR(s.ms, c.ms, 1e-9) << c.what;
        EXPECT_EQ(s.still(), c.frames > 1) << c.what;
    }
    EXPECT_LE(pacer.plan(kFar, kFrame, true).ms, FramePacer::kPollMs + 1e-9);
}

}  // namespace
}  // namespace quillo::platform::common
