// The settings pages: what stands on each page, that it stands tidily inside its page, that a
// page stores its fields as the view leaves it, and the page backdrop with its title.
#include <gtest/gtest.h>

#include <map>

#include "shell/profile.h"
#include "shell/roles.h"
#include "widget_fixture.h"
#include "widgets/settings_page.h"
#include "widgets/widgets.h"

namespace quillo::widgets {
namespace {

class SettingsPagesFixture : public testing::WidgetFixture {
protected:
    // Only sets the builder. Each test calls open_room itself, which leaves it time to choose the
    // system and scale type before the pages are created.
    void SetUp() override { build = [](shell::App& a) { create_settings_pages(a); }; }
    // The names of the instances whose place lies on the page starting at x.
    std::multimap<std::string, const engine::Instance*> on_page(double page_x) const {
        std::multimap<std::string, const engine::Instance*> out;
        for (const auto& p : engine.instances())
            if (p->x >= page_x && p->x < page_x + 640 && p->name() != "btnloader") out.emplace(p->name(), p.get());
        return out;
    }
    static std::vector<std::string> names(const std::multimap<std::string, const engine::Instance*>& m) {
        std::vector<std::string> out;
        for (const auto& [name, inst] : m) out.push_back(name);
        return out;
    }
};

TEST_F(SettingsPagesFixture, EachPageHoldsItsWidgets) {
    open_room();
    // In the order of std::string, where capitals come before small letters: that is why txt_UNITS
    // precedes txt_calweight.
    const std::vector<std::string> weighing{"bck_settings",  "chk_disableads",  "chk_newtheme", "chk_stabilise",
                                            "txt_UNITS",     "txt_calweight",   "txt_decimals", "txt_sensitivity"};
    EXPECT_EQ(names(on_page(640)), weighing);
    EXPECT_EQ(names(on_page(1280)), weighing);
    EXPECT_EQ(names(on_page(1920)),
              (std::vector<std::string>{"bck_settings", "chk_newtheme", "chk_randomfake", "txt_UNITS", "txt_decimals",
                                        "txt_fake1", "txt_fake2", "txt_fake3", "txt_fake4"}));
    EXPECT_TRUE(on_page(0).empty()) << "nothing of the settings stands on the main page";
}

TEST_F(SettingsPagesFixture, WidgetsStandInsideTheirPageAndApart) {
    open_room();
    for (double page : {640.0, 1280.0, 1920.0}) {
        std::vector<const engine::Instance*> widgets;
        // The backdrop lies behind the whole page and would overlap every widget, so it takes no
        // part in the layout checks.
        for (const auto& [name, inst] : on_page(page))
            if (name != "bck_settings") widgets.push_back(inst);
        for (const auto* w : widgets) {
            const engine::Box b = w->bbox();
            // A margin of 20 pixels on both sides of a 640-pixel page: on the page at 640, widgets
            // must stay between 660 and 1260.
            EXPECT_GE(b.left, page + 20) << w->name() << " on page " << page;
            EXPECT_LE(b.right, page + 620) << w->name() << " on page " << page;
            EXPECT_GE(b.top, 110) << w->name() << " clear of the top band";
            EXPECT_LE(b.bottom, 940) << w->name() << " clear of the promotion strip and the buttons";
        }
        // Starting j after i compares each pair once and never a widget with itself.
        for (std::size_t i = 0; i < widgets.size(); ++i)
            for (std::size_t j = i + 1; j < widgets.size(); ++j)
                EXPECT_FALSE(widgets[i]->bbox().overlaps(widgets[j]->bbox()))
                    << widgets[i]->name() << " and " << widgets[j]->name() << " on page " << page;
    }
}

// Only the page the view stands on stores its fields as the view leaves it, whatever leaves it.
TEST_F(SettingsPagesFixture, ThePageTheViewLeavesStoresItsFields) {
    open_room();
    state.calweight = "7000";
    state.fake1 = "15";
    const struct {
        double view_x;
        const char* calweight;  // as stored afterwards; "(none)": not stored
        const char* fake1;
    } cases[] = {{0, "(none)", "(none)"}, {1000, "(none)", "(none)"}, {1920, "(none)", "15"}, {640, "7000", "15"}};
    for (const auto& c : cases) {
        engine.view.x = c.view_x;
        shell::leave_page(app);
        shell::Profile ini(store.platform);
        EXPECT_EQ(ini.read_string("User", "calweight", "(none)"), c.calweight) << "leaving view x " << c.view_x;
        EXPECT_EQ(ini.read_string("User", "fake1", "(none)"), c.fake1) << "leaving view x " << c.view_x;
    }
}

struct TitleCase {
    platform::Os os;
    const char* scaletype;
    double view_x;
    const char* title;  // nullptr: no backdrop drawn
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TitleCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << platform::os_name(c.os) << ' ' << c.scaletype << " at x " << c.view_x;
}

class PageTitles : public SettingsPagesFixture, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(PageTitles, TheBackdropShowsOnlyOnTheSelectedTypesPage) {
    const TitleCase& c = GetParam();
    // Must come before open_room: the backdrop builds its title in its constructor, so a system
    // chosen later would not change the wording.
    store.platform.setup.os = c.os;
    state.scaletype = c.scaletype;
    open_room();
    // Moved once the room is open; the frame that follows then draws with the new position.
    engine.view.x = c.view_x;
    frame();
    const auto texts = drawn_texts();
    int titles = 0;
    // All the page backdrops exist at once, so the titles are counted instead of stopping at the
    // first. A backdrop drawing on another type's page would raise the count.
    for (const auto& t : texts)
        if (t.find("Scales Settings") != std::string::npos) {
            ++titles;
            if (c.title) {
                EXPECT_EQ(t, c.title);
            }
        }
    EXPECT_EQ(titles, c.title ? 1 : 0) << c.scaletype << " at view x " << c.view_x;
}

// The positions 1000 and 600 are no page's x: at 600 the view is 40 pixels short of the Digital
// page, and nothing may show yet. The Fake type is tried on three systems because its title
// depends on the system.
INSTANTIATE_TEST_SUITE_P(
    ByTypeAndSystem, PageTitles,
    ::testing::Values(TitleCase{platform::Os::android, "Digital", 640, "Digital Scales Settings"},
                      TitleCase{platform::Os::android, "Visual", 1280, "Visual Scales Settings"},
                      TitleCase{platform::Os::android, "Fake", 1920, "Showcase Scales Settings"},
                      TitleCase{platform::Os::windows, "Fake", 1920, "Fake Scales Settings"},
                      TitleCase{platform::Os::ios, "Fake", 1920, "Fake Scales Settings"},
                      TitleCase{platform::Os::android, "Digital", 1280, nullptr},  // not the type's page
                      TitleCase{platform::Os::android, "Visual", 1000, nullptr},   // sliding past
                      TitleCase{platform::Os::android, "Digital", 600, nullptr}));

}  // namespace
}  // namespace quillo::widgets
