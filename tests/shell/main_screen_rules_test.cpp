// The main screen's pure rules: pick-list rows, the calibrated derivation, the panel's
// calibrated text, and the boot request's address.
#include <string>

#include <gtest/gtest.h>

#include "platform/random.h"
#include "shell/boot_screen_controller.h"
#include "shell/main_screen_controller.h"
#include "shell/settings_model.h"
#include "shell/calibrated.h"

namespace quillo::shell {
namespace {

// The rows of a pick-list setting: the texts the list shows and the handler stores.
std::string choice(std::string_view key, int row) {
    const SettingRow* setting = find_setting_row(key);
    if (!setting || !setting->field.choice) return "no list";
    return std::string(setting->field.choice(row).value_or("none"));
}

TEST(SelectionRows, UnitsByRow) {
    EXPECT_EQ(choice("units", 0), "Grams");
    EXPECT_EQ(choice("units", 1), "Milligrams");
    EXPECT_EQ(choice("units", 2), "Ounce");
    EXPECT_EQ(choice("units", 3), "Pounds");
    EXPECT_EQ(choice("units", 4), "none") << "expected no unit past the last row";
    EXPECT_EQ(choice("units", -1), "none") << "expected no unit for the unset row";
}

TEST(SelectionRows, SensitivityByRow) {
    const char* want[] = {"1", "2", "5", "8", "10", "20", "30", "40", "50", "60", "70", "80", "90"};
    for (int row = 0; row < 13; ++row) EXPECT_EQ(choice("sensitivity", row), want[row]) << "row " << row;
    EXPECT_EQ(choice("sensitivity", 13), "none");
    EXPECT_EQ(choice("sensitivity", -1), "none");
}

TEST(Calibrated, ByScaleType) {
    struct Case {
        const char* scaletype;
        double calfactor, calibrated_visual;
        bool want;
    } cases[] = {
        {"Digital", 0, 5, false}, {"Digital", 2.5, 0, true}, {"Digital", -1, 0, true},
        {"Visual", 5, 0, false},  {"Visual", 0, 0.01, true}, {"Visual", 0, -3, false},
        {"Fake", 0, 0, true},     {"Heavy", 0, 0, true},
    };
    for (const auto& c : cases) {
        AppState s;
        s.scaletype = c.scaletype;
        s.calfactor = c.calfactor;
        s.calibrated_visual = c.calibrated_visual;
        EXPECT_EQ(derive_calibrated(s), c.want) << c.scaletype << " calfactor " << c.calfactor << " visual "
                                                << c.calibrated_visual;
    }
}

TEST(PanelText, CalibratedTexts) {
    AppState s;
    s.calweight = "6000";
    s.calfactor = 2.5;
    s.calibrated_visual = 12;
    s.scaletype = "Digital";
    EXPECT_EQ(calibrated_panel_text(s, true), "v16. Calibrated!#Cal Weight: 6000 (MG)#Cal Factor: 2.50");
    s.scaletype = "Visual";
    EXPECT_EQ(calibrated_panel_text(s, true), "v16. Calibrated!#Cal Weight: 6000 (MG)#Cal Factor: 12");
    s.scaletype = "Fake";
    s.randomfake = 1;
    EXPECT_EQ(calibrated_panel_text(s, true), "v16. Calibrated!#Cal Weight: 6000 (MG)#");
    s.allowfake = true;
    EXPECT_EQ(calibrated_panel_text(s, true), "v16. Calibrated!#Cal Weight: 6000 (MG)#Randomized Variation Enabled");
    s.randomfake = 0;
    EXPECT_EQ(calibrated_panel_text(s, false), "v16. Calibrated!#Cal Weight: 6000 (MG)#Randomized Variation Disabled");
}

TEST(AdsConfigUrl, FixedPathAndARandomOfSixDigits) {
    Config config;
    config.server = "https://example.test";
    for (std::uint64_t seed : {1u, 2u, 99u}) {
        platform::Random random(seed);
        const std::string url = ads_config_url(config, "quillo.php", random);
        const std::string head = "https://example.test/quillo/quillo.php?usevids=check&rnd=";
        // Stops the test on a wrong head, because the number below is cut out at the head's length
        // and would otherwise be read from the wrong place.
        ASSERT_EQ(url.substr(0, head.size()), head) << url;
        const long rnd = std::stol(url.substr(head.size()));
        // The six digits start with a 1: the range is 100000 to 199999, not up to 999999.
        EXPECT_GE(rnd, 100000) << url;
        EXPECT_LE(rnd, 199999) << url;
    }
}

}  // namespace
}  // namespace quillo::shell
