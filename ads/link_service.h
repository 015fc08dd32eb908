// Addresses of the maker's link service (/php/getlink.php), which serves the web-view ad pages
// and the demonstration videos, in the query order the service expects.
#pragma once

#include <string>

namespace quillo::shell {
struct App;
struct Config;
}

namespace quillo::ads {

// The interstitial's ad page `index` on arrival (with a random `rid`).
std::string first_ad_page(shell::App& app, int index);
// The ad page `index` loaded when the interstitial is left (with a random `rnd`).
std::string next_ad_page(shell::App& app, int index);
// House-ad page n of the app's ad programme.
std::string house_ad_page(const shell::App& app, int n);
// Demonstration video n (1 the digital scale, 2 the visual scale), opened in the browser.
std::string demo_video_page(const shell::Config& config, int n);

}  // namespace quillo::ads
