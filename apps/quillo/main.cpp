// quillo: the app in a desktop window. Parses the options, then lets the desktop loop run the
// app's host on the window's platform.
#include <iostream>
#include <string>
#include <vector>

#include "apps/quillo/options.h"
#include "assembly/host.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/sdl_platform.h"

using namespace quillo;
namespace sdl = platform::sdl;

int main(int argc, char** argv) {
    std::string error;
    auto opt = app::parse_options(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!opt) {
        std::cerr << "quillo: " << error << "\n" << app::kUsage;
        return 2;
    }
    if (opt->help) {
        std::cout << app::kUsage;
        return 0;
    }
    if (opt->version) {
        std::cout << app::version_text();
        return 0;
    }
    shell::Config config;
    if (opt->server) config.server = *opt->server;
    if (opt->site) config.site = *opt->site;
    sdl::DesktopSetup setup;
    setup.title = "Quillo Digital Scales";
    setup.os = opt->os;
    setup.data_dir = opt->data_dir;
    setup.frames = opt->frames;
    setup.screenshot = opt->screenshot;
    setup.push_payloads = opt->push;
    setup.camera = {opt->camera_image, opt->camera_permission};
    setup.reduced_motion = opt->reduced_motion;
    return sdl::run_desktop(setup, [&](platform::Platform& p) { return assembly::Host::launched(p, config); });
}
