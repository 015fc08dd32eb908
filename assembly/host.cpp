#include "assembly/host.h"

#include "art/art_table.h"
#include "assembly/assemble.h"
#include "shell/rooms.h"

namespace quillo::assembly {

Host::Host(platform::Platform& platform, shell::Config config)
    : platform_(platform),
      config_(std::move(config)),
      random_(platform.clock().clock_seed()),
      engine_(platform, art::catalogue()),
      app_{engine_, platform, state_, config_, random_} {
    provide_services(app_);
}

Host::~Host() = default;

void Host::register_rooms() { assembly::register_rooms(app_); }

void Host::launch() {
    // Registration must come first, because start() opens a room by its name.
    register_rooms();
    engine_.start(shell::rooms::loadroom);
}

std::unique_ptr<platform::HostedApp> Host::launched(platform::Platform& platform, shell::Config config) {
    auto host = std::make_unique<Host>(platform, std::move(config));
    host->launch();
    return host;
}

void Host::run_frame(bool drawn) {
    platform_.clock().frame_begins();
    engine_.frame(drawn);
}

platform::FrameScene Host::scene() const {
    // The scene points at the engine's list of operations instead of copying it, so it must not be
    // used once the host is gone.
    return {&engine_.canvas().ops(), engine_.view.x, engine_.view.y, engine_.view.w, engine_.view.h,
            engine_.backdrop_picture(), engine_.background};
}

}  // namespace quillo::assembly
