#include "assembly/host.h"

#include "art/art_table.h"

namespace quillo::assembly {

Host::Host(platform::Platform& platform, shell::Config config)
    : platform_(platform),
      config_(std::move(config)),
      random_(platform.clock_seed()),
      engine_(platform, art::catalogue()),
      app_{engine_, platform, state_, config_, random_} {}

Host::~Host() = default;

void Host::register_rooms() { shell::register_rooms(app_); }

void Host::launch() {
    register_rooms();
    engine_.start("loadroom");
}

}  // namespace quillo::assembly
