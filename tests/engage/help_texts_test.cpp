#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engage/consent_page.h"
#include "engage/help_screen_controller.h"

namespace quillo::engage {
namespace {

using platform::Os;

TEST(HelpScalesList, NamesTheThirdScaleBySystemAndFakeSetting) {
    struct Case {
        Os os;
        bool allowfake;
        std::string want;
    };
    const std::vector<Case> cases = {
        {Os::android, false, "[Android Direct Version]#1 - Digital Scales#2 - Visual Digital Scales#3 - Showcase Scales"},
        {Os::android, true, "[Android Direct Version]#1 - Digital Scales#2 - Visual Digital Scales#3 - Fake Digital Scales"},
        {Os::ios, false, "#1 - Digital Scales#2 - Visual Digital Scales#3 - Fake Digital Scales"},
        {Os::windows, true, "#1 - Digital Scales#2 - Visual Digital Scales#3 - Fake Digital Scales"},
        {Os::winphone, false, "#1 - Digital Scales#2 - Visual Digital Scales#3 - Fake Digital Scales"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(help_scales_list(c.os, c.allowfake), c.want)
            << "on " << platform::os_name(c.os) << " with allowfake " << c.allowfake;
}

TEST(PolicyText, JoinsTheDisclosureAndTheAcceptanceWithTwoBlanks) {
    const std::string text = policy_text();
    const std::string join = "qualifying purchases.  By pressing accept";
    EXPECT_NE(text.find(join), std::string::npos) << "expected \"" << join << "\" in: " << text;
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(text.rfind("For our statistics we collect", 0), 0u) << text;
    const std::string tail = "See our privacy policy for full details.";
    // The size is unsigned, so a text shorter than the tail would make the subtraction below wrap
    // round; the test stops here first.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    EXPECT_EQ(text.find("   "), std::string::npos) << "no run of three blanks expected in: " << text;
}

}  // namespace
}  // namespace quillo::engage
