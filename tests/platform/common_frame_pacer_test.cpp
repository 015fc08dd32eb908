// When a frame loop wakes: in the frame the app's next change is due, no earlier and no later,
// and every frame where the app cannot tell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/backend_core.h"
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

// A backend with nothing of its own: the core's clock for the app.
class BareBackend final : public BackendCore {
public:
    double app_clock(double real_ms) const { return frame_time(real_ms); }
    Os os() const override { return Os::windows; }
    std::string device_name() const override { return "test"; }

private:
    void present_dialog(Handle, DialogKind, const std::string&, std::string) override {}
};

TEST(FramePacer, FramesRunInOneGoReadTheClockAtTheirOwnTimes) {
    BareBackend b;
    // Woken at 1000 ms for three frames that fell due: each reads the time it was due at.
    std::vector<double> read;
    for (int left = 3; left > 0; --left) {
        b.set_frame_lag((left - 1) * kFrame);
        read.push_back(b.app_clock(1000));
    }
    EXPECT_NEAR(read[0], 1000 - 2 * kFrame, 1e-9);
    EXPECT_NEAR(read[1], 1000 - kFrame, 1e-9);
    EXPECT_DOUBLE_EQ(read[2], 1000);
    // The next turn woke early for one frame with a long lag: the clock never goes back.
    b.set_frame_lag(5 * kFrame);
    EXPECT_DOUBLE_EQ(b.app_clock(1010), 1000);
}

}  // namespace
}  // namespace quillo::platform::common
