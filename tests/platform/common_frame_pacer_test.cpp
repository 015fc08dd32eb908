// When a frame loop wakes: every frame while the screen moves, seldom while it is still.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/frame_pacer.h"

namespace quillo::platform::common {
namespace {

// Turns as letters: '.' drew nothing, '#' drew something, '!' input arrived. Each is followed by
// the pacer's state: 's' still, 'm' moving.
std::string pace(const std::string& turns) {
    FramePacer pacer;
    std::string states;
    for (char t : turns) {
        if (t == '!') pacer.woken();
        else pacer.ran(t == '#');
        states += pacer.still() ? 's' : 'm';
    }
    return states;
}

TEST(FramePacer, GoesStillAfterQuietTurnsAndMovesAgainOnMotionOrInput) {
    struct {
        const char* turns;
        const char* states;
        const char* why;
    } cases[] = {
        {"....", "mmss", "three quiet turns make a still screen"},
        {"#.#.#.", "mmmmmm", "a change every other frame keeps it moving"},
        {"...#...", "mmsssss", "one change while still is drawn without waking up"},
        {"...##", "mmssm", "two changes in a row are motion"},
        {"...#.#", "mmssss", "changes a few wakes apart (a blinking button) stay still"},
        {"...!", "mmsm", "input is answered at frame rate"},
        {"...!...", "mmsmmms", "and the quiet counts again after it"},
    };
    for (const auto& c : cases) EXPECT_EQ(pace(c.turns), c.states) << c.why << " (" << c.turns << ")";
}

TEST(FramePacer, SleepsAFrameWhileMovingAndLongerWhileStill) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.sleep_ms(12), 12);
    EXPECT_DOUBLE_EQ(pacer.sleep_ms(-3), 0) << "a frame overdue runs at once";
    for (int i = 0; i < FramePacer::kQuietTurnsToStill; ++i) pacer.ran(false);
    EXPECT_DOUBLE_EQ(pacer.sleep_ms(12), FramePacer::kStillWakeMs);
}

}  // namespace
}  // namespace quillo::platform::common
