// quillo-web: the app in a browser page. The page's frame loop runs the app's host on the
// browser's platform, as the desktop loop runs it in a window.
#include <cstdlib>
#include <string>

#include "assembly/host.h"
#include "platform/web/web_bridge.h"
#include "platform/web/web_frame_loop.h"
#include "platform/web/web_platform.h"

namespace {

using namespace quillo;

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
    platform::web::run_page(setup, [](platform::Platform& p) { return assembly::Host::launched(p); });
    return 0;
}
