// The desktop app's command line.
//   quillo [--os android|ios|windows|winphone] [--server URL] [--site URL] [--data-dir DIR]
//          [--push TEXT]... [--frames N] [--screenshot FILE] [--camera-image FILE]
//          [--camera-permission yes|no] [--reduced-motion] [--help] [--version]
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quillo::app {

struct Options {
    platform::Os os = platform::Os::windows;
    std::optional<std::string> server, site, data_dir;
    int frames = 0;          // > 0: run this many frames, then end
    std::string screenshot;  // after the last frame, the canvas as a PNG here
    std::vector<std::string> push;  // push payloads for the stand-in push service, in order
    std::string camera_image;       // the picture the desktop camera "takes"; empty: none
    bool camera_permission = true;  // false: the camera permission stays refused
    bool reduced_motion = false;    // the user asks for less motion: what only decorates stands still
    bool help = false, version = false;
};

// The options, or nullopt with `error` set. Without --server, the server comes from the
// environment variable QUILLO_SERVER when it is set and not empty.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
extern const char* const kUsage;       // --help's text
std::string version_text();            // --version's line: the program, the product, its version

}  // namespace quillo::app
