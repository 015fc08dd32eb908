// The desktop's frame loop. It owns SDL, the window and the window's platform, and calls the
// app (platform/hosted_app.h) as a phone system's app callbacks would: once to build it on the
// platform, once per frame, and once to let it go before the platform goes. In between it turns window events into
// input, runs as many whole frames as real time asks, and draws and presents a frame when it
// changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/hosted_app.h"
#include "platform/platform.h"
#include "platform/sdl/camera_standin.h"
#include "platform/sdl/render/frame_renderer.h"

namespace quillo::platform::sdl {

struct DesktopSetup {
    std::string title;
    platform::Os os = platform::Os::windows;
    std::optional<std::string> data_dir;  // default: the user's data folder for the app
    int frames = 0;                       // > 0: run this many frames, then end
    std::string screenshot;               // after the last frame, the canvas as a PNG here
    std::vector<std::string> push_payloads;  // the push stand-in's payloads, a few seconds apart
    CameraSetup camera;                      // what the camera stand-in "takes"
};

// Runs the app until it ends or the window closes; the process's exit status.
int run_desktop(const DesktopSetup& setup, const platform::MakeHostedApp& make_app);

}  // namespace quillo::platform::sdl
