// The link service's addresses, in the order of their query keys.
#include "ads/link_service.h"

#include <gtest/gtest.h>

#include <string>

#include "ads_fixture.h"

namespace quillo::ads {
namespace {

using LinkService = testing::AdsFixture;

// The address without its random number, which must be 0 to 10000; empty when it has none.
std::string without_random(const std::string& url) {
    // The random number is expected as the value of the last key, so the cut falls behind the last
    // '=': "a?ind=1&rid=4821" becomes "a?ind=1&rid=".
    const std::size_t eq = url.rfind('=');
    const std::string digits = url.substr(eq + 1);
    // The order matters: length and digits are checked before std::stoi, which would throw on
    // letters or on a number too large for an int. Five digits are enough for 10000.
    if (eq == std::string::npos || digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos || std::stoi(digits) > 10000)
        return "";
    return url.substr(0, eq + 1);
}

TEST_F(LinkService, AdPagesCarryApiIndexProgrammeAndARandomKey) {
    state.andversion = 33;
    const std::string first = first_ad_page(app, 1);
    const std::string next = next_ad_page(app, 2);
    EXPECT_EQ(without_random(first), "https://api.quillo-scales.example/php/getlink.php?API=33&ind=1&pr=apsa_ql&rid=")
        << first;
    // The two ad pages differ in the name of the random key as well as in the index: "rid" for the
    // first, "rnd" for the next.
    EXPECT_EQ(without_random(next), "https://api.quillo-scales.example/php/getlink.php?API=33&ind=2&pr=apsa_ql&rnd=")
        << next;
}

TEST_F(LinkService, HouseAdAndVideoPages) {
    EXPECT_EQ(house_ad_page(app, 2), "https://api.quillo-scales.example/php/getlink.php?pr=apsa_ql&ind=2");
    EXPECT_EQ(demo_video_page(config, 1), "https://api.quillo-scales.example/php/getlink.php?pr=Quillo_Videos&ind=1");
}

TEST_F(LinkService, ConfiguredPathsGoToTheMakersSite) {
    EXPECT_EQ(config.link("/apps_for_mobiles/"), "https://www.quillo-scales.example/apps_for_mobiles/");
    // A full address passes through unchanged; only a bare path gets the site put in front.
    EXPECT_EQ(config.link("https://articles.example.org/a"), "https://articles.example.org/a");
}

}  // namespace
}  // namespace quillo::ads
