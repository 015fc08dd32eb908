#include "shell/settings_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/settings_store.h"
#include "support/headless_store.h"

namespace quillo::shell {
namespace {

TEST(SettingsModel, EveryPageFieldIsAShownSettingAndEveryPageStartsWithACaption) {
    for (const ScaleKind& kind : scale_kinds()) {
        bool first_field = true;
        for (const PageField& field : page_fields()) {
            if (field.page != kind.page_keys) continue;
            const SettingRow* setting = find_setting_row(field.key);
            ASSERT_NE(setting, nullptr) << "page field " << field.key;
            EXPECT_NE(setting->field.kind, FieldKind::none) << "page field " << field.key << " has no widget";
            if (setting->field.kind == FieldKind::check_box) continue;
            if (first_field) {
                EXPECT_FALSE(setting->field.label.prank.empty()) << kind.name << " page starts without a caption";
            }
            first_field = false;
        }
    }
}

// What each kind of widget needs from its row, and one instance name for one setting: a
// scenario addresses a widget by that name.
TEST(SettingsModel, EveryShownSettingGivesItsWidgetWhatItNeeds) {
    std::set<std::string_view> names;
    for (const SettingRow& setting : setting_rows()) {
        const SettingField& f = setting.field;
        if (f.kind == FieldKind::none) continue;
        EXPECT_TRUE(names.insert(f.name).second) << "two settings show as " << f.name;
        switch (f.kind) {
            case FieldKind::check_box:
                EXPECT_NE(setting.real, nullptr) << f.name << ": a box shows a 0-or-1 setting";
                EXPECT_EQ(setting.rule, ReadRule::flag) << f.name;
                EXPECT_FALSE(f.label.prank.empty()) << f.name << ": a box has a label";
                break;
            case FieldKind::pick_list:
                EXPECT_NE(setting.text, nullptr) << f.name;
                ASSERT_NE(f.choice, nullptr) << f.name << ": a pick-list has choices";
                EXPECT_TRUE(f.choice(0).has_value()) << f.name;
                EXPECT_FALSE(f.list.empty()) << f.name << ": a pick-list has a name";
                break;
            case FieldKind::text:
                EXPECT_NE(setting.text, nullptr) << f.name;
                EXPECT_FALSE(f.prompt.prank.empty()) << f.name << ": a typed field asks with a prompt";
                break;
            case FieldKind::none: break;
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
