// Turns real time into whole frames of the app's fixed frame rate, whatever the display's own
// rate: elapsed time accumulates and each full frame period runs one frame. A long stall (a
// dragged window, a breakpoint) runs a few frames at most instead of racing to catch up; a sleep
// the loop chose runs every frame it slept through, so the app's timers keep their time.
#pragma once

namespace quillo::platform::common {

class FrameClock {
public:
    explicit FrameClock(int frame_rate, int max_catch_up = 4);
    // Frames to run now after `elapsed_ms` more real time, of which the loop meant to sleep
    // through `slept_frames`.
    int advance(double elapsed_ms, int slept_frames = 1);
    // Real time until the next frame is due.
    double ms_to_next() const { return period_ms_ - carried_ms_; }

private:
    double period_ms_;
    int max_catch_up_;
    double carried_ms_ = 0;
};

}  // namespace quillo::platform::common
