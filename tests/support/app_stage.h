// The real app context, built by the app's host on a headless platform whose storage is a fresh
// temporary folder: the runtime, the state record, the configuration and the random generator,
// with frame() advancing the headless clock in step with the runtime. Test fixtures hold one
// and add their own screens (host.register_rooms() adds the app's).
#pragma once

#include "assembly/host.h"
#include "support/headless_store.h"

namespace quillo::testing_support {

struct AppStage {
    HeadlessStore store;
    assembly::Host host{store.platform};
    engine::Engine& engine = host.engine();
    shell::AppState& state = host.state();
    shell::Config& config = host.config();
    platform::Random& random = host.random();
    shell::App& app = host.app();

    void frame() { host.frame(); }
    void frames(int n) {
        for (int i = 0; i < n && !engine.ended(); ++i) frame();
    }
    // An input event as a finger gives it (view coordinates), then the frame that takes it.
    void input(platform::InputEvent::Kind kind, double x, double y) {
        store.platform.push_input({kind, x, y});
        frame();
    }
    void press(double x, double y) { input(platform::InputEvent::Kind::press, x, y); }
    void move(double x, double y) { input(platform::InputEvent::Kind::move, x, y); }
    void release(double x, double y) { input(platform::InputEvent::Kind::release, x, y); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
};

}  // namespace quillo::testing_support
