// The desktop's frame loop. It owns SDL, the window and the window's platform, and calls the
// app (platform/hosted_app.h) as a phone system's app callbacks would: once to build it on the
// platform, once per frame, and once to let it go before the platform goes. In between it turns window events into
// input, runs as many whole frames as real time asks, and draws and presents a frame when it
// changed. It sleeps until the frame the app's next change is due in, or an event, and then
// runs every frame it slept through in one go, drawing the last (platform/common/frame_pacer.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL_events.h>

#include "platform/hosted_app.h"
#include "platform/platform.h"
#include "platform/sdl/camera_standin.h"
#include "platform/sdl/render/frame_renderer.h"

namespace quillo::platform::sdl {

// What one turn of the loop did, as a watcher sees it just before the loop sleeps.
struct DesktopTurn {
    int frames = 0;          // app frames run in this turn
    bool presented = false;  // whether the window was shown a new picture
    bool still = false;      // whether the loop sleeps past the next frame: nothing is due sooner
    int sleep_ms = 0;        // how long it is about to wait for an event (0: it does not wait)
};

// The loop's sense of time and its wait for the next event. The default is real time and SDL's
// own wait; a test hands in a clock of its own, so what each turn decides (how many frames are
// due, how long to sleep) follows the events the test made, not the machine's speed.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    virtual double now_ms() = 0;
    // Waits at most `ms` for an event: true with it in `ev`.
    virtual bool wait_event(SDL_Event& ev, int ms) = 0;
};

struct DesktopSetup {
    std::string title;
    platform::Os os = platform::Os::windows;
    std::optional<std::string> data_dir;  // default: the user's data folder for the app
    int frames = 0;                       // > 0: run this many frames, then end
    std::string screenshot;               // after the last frame, the canvas as a PNG here
    std::vector<std::string> push_payloads;  // the push stand-in's payloads, a few seconds apart
    CameraSetup camera;                      // what the camera stand-in "takes"
    bool reduced_motion = false;             // the user asks for less motion
    std::function<void(const DesktopTurn&)> watch_turn;  // sees every turn (tests); may push SDL events
    LoopClock* clock = nullptr;                          // default: real time
};

// Runs the app until it ends or the window closes; the process's exit status.
int run_desktop(const DesktopSetup& setup, const platform::MakeHostedApp& make_app);

}  // namespace quillo::platform::sdl
