// quillo-web: the app in a browser page. Builds the browser platform, the runtime and the app,
// then hands the frame loop to the page's animation frames. Everything lives as long as the
// page does: main returns at once and the page keeps calling in.
#include <cstdlib>
#include <string>

#include "assembly/assemble.h"
#include "engine/engine.h"
#include "platform/random.h"
#include "platform/web/web_bridge.h"
#include "platform/web/web_frame_loop.h"
#include "platform/web/web_platform.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/config.h"

namespace {

using namespace quillo;

struct WebApp {
    explicit WebApp(platform::web::WebSetup setup)
        : plat(setup), engine(plat), random(plat.clock_seed()), app{engine, plat, state, config, random},
          loop(engine, plat) {}
    platform::web::WebPlatform plat;
    shell::Config config;
    engine::Engine engine;
    shell::AppState state;
    platform::Random random;
    shell::App app;
    platform::web::WebFrameLoop loop;
};

platform::Os browser_os() {
    char* name = qw_os_name();
    const auto os = platform::os_from_name(name ? name : "");
    std::free(name);
    return os.value_or(platform::Os::android);
}

}  // namespace

int main() {
    platform::web::WebSetup setup;
    setup.os = browser_os();
    auto* web = new WebApp(setup);  // the page's life long
    assembly::assemble(web->app);
    web->engine.start("loadroom");
    web->loop.start();
    return 0;
}
