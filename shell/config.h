// Addresses the build is configured with: the maker's server, its web site and social pages,
// and the house ads with their destinations. Kept in one place; the desktop app takes --server
// and --site, the headless one uses these.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillo::shell {

// One house ad of the top banner: its picture (an art name) and the page it opens. An address
// that begins with "/" is a path on the maker's web site.
struct HouseAd {
    std::string picture;
    std::string address;
};

struct Config {
    // The maker's server (HTTPS): the boot screen's ads configuration, the link service. The
    // desktop app sets it from --server or QUILLO_SERVER; the headless runner keeps this one.
    std::string server = "https://api.quillo-scales.example";
    std::string site = "https://www.quillo-scales.example";    // the maker's web site

    // Pages of the maker's web site (paths on `site`, see link()).
    std::string app_page = "/mobileapps/quillo-free-digital-scales-app/";         // the app's own page
    std::string rate_share_page = "/mobileapps/quillo-digital-scales-app-rate-share/";
    std::string troubleshooting_page = "/mobileapps/quillo-digital-scale-not-working/";

    // Social pages.
    std::string facebook = "https://www.facebook.example/quillo.digital.scales";
    std::string twitter = "https://twitter.example/quillo_scales";
    std::string tiktok = "https://www.tiktok.example/@quillo_scales";

    // The top banner's eight house ads: the maker's other apps, services and sites, and one
    // outside article.
    std::array<HouseAd, 8> top_banner{{
        {"spr_adob_1", "/mobileapps/quillo-bubble-level-app/"},
        {"spr_adob_2", "/mobileapps/quillo-sound-meter-app/"},
        {"spr_adob_3", "/mobileapps/quillo-ruler-app/"},
        {"spr_adob_4", "/apps_for_mobiles/"},
        {"spr_adob_5", "/services/app-development/"},
        {"spr_adob_6", "https://www.quillo-labs.example/"},
        {"spr_adob_7", "https://blog.quillo-scales.example/"},
        {"spr_adob_8", "https://articles.example.org/how-kitchen-scales-work"},
    }};

    // Destinations of the interstitial's bottom banner, pictures 1 to 4 (4 is the downloaded one).
    std::array<std::string, 4> bottom_banner{{
        "/mobileapps/quillo-flashlight-app/",
        "/mobileapps/quillo-compass-app/",
        "/apps_for_mobiles/",
        "/mobileapps/featured/",
    }};

    // A configured address as the browser gets it: paths go to the maker's web site.
    std::string link(std::string_view address) const {
        if (!address.empty() && address.front() == '/') return site + std::string(address);
        return std::string(address);
    }
};

}  // namespace quillo::shell
