// quillo-web: the app in a browser page. Builds the browser platform and the app's host, then
// hands the frame loop to the page's animation frames. Everything lives as long as the page
// does: main returns at once and the page keeps calling in.
#include <cstdlib>
#include <string>

#include "assembly/host.h"
#include "platform/web/web_bridge.h"
#include "platform/web/web_frame_loop.h"
#include "platform/web/web_platform.h"

namespace {

using namespace quillo;

// The page's platform, the app's host on it and the loop that runs the host.
struct Page {
    explicit Page(platform::web::WebSetup setup) : plat(setup), host(plat), loop(host, plat) {}
    platform::web::WebPlatform plat;
    assembly::Host host;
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
    auto* page = new Page(setup);  // the page's life long
    page->host.launch();
    page->loop.start();
    return 0;
}
