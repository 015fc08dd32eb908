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

// The host as the page's loop runs it.
class PageApp final : public platform::web::WebApp {
public:
    explicit PageApp(platform::web::WebSetup setup) : plat(setup), host(plat), loop(*this, plat) {}

    void frame() override { host.engine().frame(); }
    bool ended() const override { return host.engine().ended(); }
    void end() override { host.engine().end_app(); }
    platform::web::WebScene scene() const override {
        const engine::Engine& e = host.engine();
        return {e.view.x, e.view.y, e.view.w, e.view.h, e.backdrop_picture(), e.background};
    }
    const std::vector<platform::DrawOp>& ops() const override { return host.engine().canvas().ops(); }
    std::int64_t frame_count() const override { return host.engine().frame_count(); }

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
    auto* page = new PageApp(setup);  // the page's life long
    page->host.launch();
    page->loop.start();
    return 0;
}
