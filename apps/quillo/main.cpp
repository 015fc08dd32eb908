// quillo: the app in a desktop window. Parses the options, then lets the desktop loop run the
// app's host on the window's platform.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/quillo/options.h"
#include "assembly/host.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/sdl_platform.h"

namespace {

using namespace quillo;
namespace sdl = platform::sdl;

// The host as the desktop loop calls it.
class DesktopHost final : public sdl::DesktopApp {
public:
    explicit DesktopHost(shell::Config config) : config_(std::move(config)) {}

    void init(sdl::SdlPlatform& platform) override {
        host_ = std::make_unique<assembly::Host>(platform, config_);
        host_->launch();
    }
    void frame() override { host_->engine().frame(); }
    bool ended() const override { return host_->engine().ended(); }
    void end() override { host_->engine().end_app(); }
    void quit() override { host_.reset(); }
    sdl::FrameScene scene() const override {
        const engine::Engine& e = host_->engine();
        return sdl::FrameScene{&e.canvas().ops(), e.view.x, e.view.y, e.view.w, e.view.h, e.backdrop_picture(),
                               e.background};
    }
    std::int64_t frame_count() const override { return host_->engine().frame_count(); }

private:
    shell::Config config_;
    std::unique_ptr<assembly::Host> host_;
};

}  // namespace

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
    DesktopHost host(std::move(config));
    sdl::DesktopSetup setup;
    setup.title = "Quillo Digital Scales";
    setup.os = opt->os;
    setup.data_dir = opt->data_dir;
    setup.frames = opt->frames;
    setup.screenshot = opt->screenshot;
    setup.push_payloads = opt->push;
    setup.camera = {opt->camera_image, opt->camera_permission};
    return sdl::run_desktop(setup, host);
}
