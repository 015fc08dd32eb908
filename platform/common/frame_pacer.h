// How long a frame loop may sleep before its next turn. The app's logic runs its 60 frames a
// second either way (the frame clock counts them, and a loop runs every frame it slept through
// when it wakes); what changes is how often the process wakes to run them. The app says how many
// frames ahead the next one that may change anything is (HostedApp::frames_until_due: a timer,
// a picture's next animation frame, a step that moves something), and the loop sleeps until
// that frame, or until an event (input, an answer the platform wakes it for) comes first. While
// the platform has work under way that cannot wake the loop, it still looks every kPollMs. One
// rule for the desktop's loop and the browser's.
#pragma once

namespace quillo::platform {
class HostedApp;
}

namespace quillo::platform::common {

class BackendCore;

// One sleep: how long, and how many frames fall due by its end (those the loop then runs).
struct FrameSleep {
    double ms = 0;
    int frames = 1;
    // Whether the loop sleeps past the next frame: the screen stands still until then.
    bool still() const { return frames > 1; }
};

class FramePacer {
public:
    // Where the platform has work under way (a request, a delivery) that does not wake the loop.
    static constexpr double kPollMs = 50;
    // The longest sleep, in frames, even with nothing due: a wrong "nothing due" then costs a
    // late frame, never a frozen screen.
    static constexpr int kLongestSleepFrames = 60;

    explicit FramePacer(int frame_rate);

    // The sleep after a turn: `frames_due` is the app's next change (1: the next frame),
    // `until_next_frame_ms` the time until the next frame is due.
    FrameSleep plan(int frames_due, double until_next_frame_ms, bool platform_busy) const;
    // The same for a backend's platform: input or an answer it has queued is due at once, and
    // work it has under way is looked at every kPollMs.
    FrameSleep plan(int frames_due, double until_next_frame_ms, const BackendCore& platform) const;

    // Runs one of the frames a turn runs in one go, `frames_left` of them with this one: at its
    // own time on the app's clock (BackendCore::set_frame_lag), and drawn only when `shown`
    // (the turn's last frame).
    void run_frame(HostedApp& app, BackendCore& platform, int frames_left, bool shown) const;

private:
    double period_ms_;
};

}  // namespace quillo::platform::common
