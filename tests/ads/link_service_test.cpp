// The link service's addresses, in the order of their query keys.
#include "ads/link_service.h"

#include <gtest/gtest.h>

#include <regex>

#include "ads_fixture.h"

namespace quillo::ads {
namespace {

using LinkService = testing::AdsFixture;

TEST_F(LinkService, AdPagesCarryApiIndexProgrammeAndARandomKey) {
    state.andversion = 33;
    const std::string first = first_ad_page(app, 1);
    const std::string next = next_ad_page(app, 2);
    const std::regex first_form(R"(https://api\.quillo-scales\.example/php/getlink\.php\?API=33&ind=1&pr=apsa_ql&rid=(\d+))");
    const std::regex next_form(R"(https://api\.quillo-scales\.example/php/getlink\.php\?API=33&ind=2&pr=apsa_ql&rnd=(\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(first, m, first_form)) << first;
    EXPECT_LE(std::stoi(m[1]), 10000) << first;
    ASSERT_TRUE(std::regex_match(next, m, next_form)) << next;
    EXPECT_LE(std::stoi(m[1]), 10000) << next;
}

TEST_F(LinkService, HouseAdAndVideoPages) {
    EXPECT_EQ(house_ad_page(app, 2), "https://api.quillo-scales.example/php/getlink.php?pr=apsa_ql&ind=2");
    EXPECT_EQ(demo_video_page(config, 1), "https://api.quillo-scales.example/php/getlink.php?pr=Quillo_Videos&ind=1");
}

TEST_F(LinkService, ConfiguredPathsGoToTheMakersSite) {
    EXPECT_EQ(config.link("/apps_for_mobiles/"), "https://www.quillo-scales.example/apps_for_mobiles/");
    EXPECT_EQ(config.link("https://articles.example.org/a"), "https://articles.example.org/a");
}

}  // namespace
}  // namespace quillo::ads
