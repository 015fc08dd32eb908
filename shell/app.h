// What every object of the app reaches: the runtime, the platform, the one application-state
// record, the settings store, the build's configuration, the random generator and the house ads
// every screen may ask for. Objects of the app derive from Obj, which holds this context.
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "shell/app_state.h"
#include "shell/config.h"
#include "shell/house_ads.h"
#include "shell/settings_store.h"
#include "shell/system_variants.h"

namespace quillo::shell {

struct App {
    engine::Engine& engine;
    platform::Platform& platform;
    AppState& state;
    const Config& config;
    platform::Random& random;
    // Profile.ini, for every reader and writer of a setting; it tells the user through the
    // runtime when settings cannot be saved.
    SettingsStore settings{platform, &engine};
    // Set by the assembly, which knows the subsystem that implements it.
    const HouseAds* house_ads = nullptr;
    // Starts a calibration that runs on its scale's own screen (ScaleKind::Calibration::
    // on_own_screen); set by the assembly, which knows the scale that runs it.
    void (*begin_screen_calibration)(App& app) = nullptr;

    platform::Os os() const { return platform.device().os(); }
    bool android() const { return platform.device().os() == platform::Os::android; }
    // What the system this runs on does differently.
    const SystemVariant& variant() const { return system_variant(platform.device().os()); }
    // Whether the ads screen may use its web view: the system has one and the device allows it.
    bool webview_ads_allowed() const { return variant().webview_ads && state.allowwebview; }
    // Whether the fake scale presents itself as a showcase of stored weights rather than as a
    // prank scale: on a system that does so, while faking is not allowed. Its page title,
    // prompts and labels follow this.
    bool showcase_fake() const { return variant().showcase_fake && !state.allowfake; }
};

class Obj : public engine::Instance {
public:
    Obj(App& app, std::string_view name) : engine::Instance(app.engine, name), app(app) {}

protected:
    App& app;
    AppState& st() { return app.state; }
    const AppState& st() const { return app.state; }
    engine::Engine& engine() { return app.engine; }
    const engine::Engine& engine() const { return app.engine; }
    platform::Platform& platform() { return app.platform; }
    const platform::Platform& platform() const { return app.platform; }
};

}  // namespace quillo::shell
