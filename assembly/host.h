// The app put together on a platform: the state record, the configuration, the random
// generator, the runtime (with the app's picture table) and the app context that every object
// reaches, built in that order. The runtime goes first when the host goes, so no instance
// outlives what it reaches. It is the one way the app runs: the desktop window, the browser page,
// quillo-sim, the tests, the benchmarks and the fuzz targets all build it, and run_frame() is the
// only caller of the runtime's frame.
#pragma once

#include "engine/engine.h"
#include "platform/hosted_app.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/config.h"

namespace quillo::assembly {

class Host final : public platform::HostedApp {
public:
    // The platform is borrowed and must outlive the host. The generator starts from the
    // platform's clock seed.
    explicit Host(platform::Platform& platform, shell::Config config = {});
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Registers every screen of the app with the runtime.
    void register_rooms();
    // Registers the app's screens and opens the first one.
    void launch();
    // A host made on a loop's platform and launched.
    static std::unique_ptr<platform::HostedApp> launched(platform::Platform& platform, shell::Config config = {});

    // --- HostedApp
    // One frame of the app, and one whose drawing nobody sees: both through run_frame().
    void frame() override { run_frame(true); }
    void frame_unseen() override { run_frame(false); }
    bool ended() const override { return engine_.ended(); }
    void end() override { engine_.end_app(); }
    platform::FrameScene scene() const override;
    std::int64_t frame_count() const override { return engine_.frame_count(); }
    int frames_until_due() const override { return engine_.frames_until_due(); }

    platform::Platform& platform() { return platform_; }
    engine::Engine& engine() { return engine_; }
    const engine::Engine& engine() const { return engine_; }
    shell::App& app() { return app_; }
    shell::AppState& state() { return state_; }
    const shell::AppState& state() const { return state_; }
    shell::Config& config() { return config_; }
    platform::Random& random() { return random_; }

private:
    // The only place a frame runs, whatever runs the host.
    void run_frame(bool drawn);

    platform::Platform& platform_;
    shell::AppState state_;
    shell::Config config_;
    platform::Random random_;
    engine::Engine engine_;
    shell::App app_;
};

}  // namespace quillo::assembly
