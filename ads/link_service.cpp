/*
 * Builds query strings on the configured server, all on the prefix from service. The two ad pages
 * share ad_page and differ only in the name of the random parameter; the other two addresses leave
 * out the version and the random number.
 */
#include "ads/link_service.h"

#include "shell/app.h"
#include "shell/helpers.h"

namespace quillo::ads {

namespace {
std::string service(const shell::Config& config) { return config.server + "/php/getlink.php?"; }

std::string ad_page(shell::App& app, int index, const char* random_key) {
    return service(app.config) + "API=" + shell::number_text(app.state.andversion) + "&ind=" + std::to_string(index) +
           "&pr=" + app.state.adprog + "&" + random_key + "=" + std::to_string(app.random.irandom(10000));
}
}  // namespace

std::string first_ad_page(shell::App& app, int index) { return ad_page(app, index, "rid"); }
std::string next_ad_page(shell::App& app, int index) { return ad_page(app, index, "rnd"); }

std::string house_ad_page(const shell::App& app, int n) {
    return service(app.config) + "pr=" + app.state.adprog + "&ind=" + std::to_string(n);
}

std::string demo_video_page(const shell::Config& config, int n) {
    // With n = 2 the query is pr=Quillo_Videos&ind=2.
    return service(config) + "pr=Quillo_Videos&ind=" + std::to_string(n);
}

}  // namespace quillo::ads
