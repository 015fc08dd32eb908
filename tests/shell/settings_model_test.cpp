/*
 * Holds the settings pages, the setting rows and the main screen's loading to one another. One
 * test walks the page fields of each scale kind and looks up their keys among the setting rows.
 * The other stores an edited AppState through a Profile and loads it into a fresh one, so a field
 * that one side leaves out does not come back.
 */
#include "shell/settings_model.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/settings_store.h"
#include "support/headless_store.h"

namespace quillo::shell {
namespace {

TEST(SettingsModel, EveryPageFieldIsASettingAndEveryPageStartsWithACaption) {
    for (const ScaleKind& kind : scale_kinds()) {
        bool first_field = true;
        for (const PageField& field : page_fields()) {
            if (field.page != kind.page_keys) continue;
            EXPECT_NE(find_setting_row(field.key), nullptr) << "page field " << field.key;
            // Boxes are passed over before first_field is touched, so the caption is asked of the
            // first field that is not a box, even when a box precedes it.
            if (is_box(field.widget)) continue;
            if (first_field) {
                EXPECT_FALSE(field.caption.empty()) << kind.name << " page starts without a caption";
            }
            first_field = false;
        }
    }
}

// What leaving the pages stores, the main screen's opening reads back into the same fields;
// the box that stores itself is left to it.
TEST(SettingsModel, WhatThePagesStoreTheMainScreenLoads) {
    testing_support::HeadlessStore store;
    SettingsStore settings(store.platform);
    AppState edited;
    edited.calweight = "500";
    edited.units = "Ounce";
    edited.sensitivity = "5";
    edited.decimals = "3";
    edited.disableads = 1;
    edited.stabilize_on = 1;
    edited.fake1 = "1";
    edited.fake2 = "22";
    edited.fake3 = "333";
    edited.fake4 = "4444";
    edited.randomfake = 1;
    edited.newtheme = 1;
    {
        // The inner block ends this Profile's life before settings.open() is called again for the
        // loading.
        Profile ini = settings.open();
        store_page_fields(ini, edited, ScaleKind::PageKeys::weighing);
        store_page_fields(ini, edited, ScaleKind::PageKeys::stored_values);
    }
    AppState loaded;
    load_settings(settings.open(), loaded, main_screen);
    EXPECT_EQ(loaded.calweight, "500");
    EXPECT_EQ(loaded.units, "Ounce");
    EXPECT_EQ(loaded.sensitivity, "5");
    EXPECT_EQ(loaded.decimals, "3");
    EXPECT_EQ(loaded.disableads, 1);
    EXPECT_EQ(loaded.stabilize_on, 1);
    // The four texts differ in length and digits, so two swapped fields would change the joined
    // string.
    EXPECT_EQ(loaded.fake1 + "," + loaded.fake2 + "," + loaded.fake3 + "," + loaded.fake4, "1,22,333,4444");
    EXPECT_EQ(loaded.randomfake, 1);
    // newtheme was set to 1 above, yet neither store_page_fields call may write it, so reading
    // gives the fallback.
    EXPECT_EQ(settings.read(settings::newtheme), settings::newtheme.fallback);
}

}  // namespace
}  // namespace quillo::shell
