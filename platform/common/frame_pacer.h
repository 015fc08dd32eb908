// How long a frame loop may sleep before its next turn. The app's logic runs its 60 frames a
// second either way (the frame clock counts them); what changes is how often the process wakes
// to run them. While the screen moves, every frame is a turn of its own, drawn as it comes. Once
// a few turns in a row have drawn nothing, the screen counts as still: the loop wakes only every
// kStillWakeMs and runs the frames due in one go, so a still screen costs next to nothing, and a
// rare change (a blinking button) is drawn at most that much late. Input, or two turns in a row
// that drew something (an animation has begun), bring back a turn per frame.
#pragma once

namespace quillo::platform::common {

class FramePacer {
public:
    static constexpr double kStillWakeMs = 50;  // three frames
    static constexpr int kQuietTurnsToStill = 3;

    // After a turn that ran frames: whether it drew anything.
    void ran(bool painted);
    // Input reached the app (a touch, a key, the window): it is answered at frame rate.
    void woken();

    bool still() const { return still_; }
    // How long to sleep before the next turn, given the time until the next frame is due.
    double sleep_ms(double until_next_frame_ms) const;

private:
    bool still_ = false;
    int quiet_turns_ = 0;
    bool painted_last_ = false;
};

}  // namespace quillo::platform::common
