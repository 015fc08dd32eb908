// The pick-list: its opening guard, the tap rule, scrolling with its limits and glide, the
// scroll bar, and the four ways a list hands over the chosen row.
#include "widgets/full_screen_pick_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "widget_fixture.h"
#include "widgets/text_field.h"

namespace quillo::widgets {
namespace {

using K = platform::InputEvent::Kind;

// Something else on the screen, to see the list suspend and resume it.
class scenery final : public shell::Obj {
public:
    explicit scenery(shell::App& app) : Obj(app, "scenery") {}
};

// A list that hands over a text, the way the converter's and the survey's lists do.
class menu_texts final : public FullScreenPickList {
public:
    // `taken` outlives the list, which frees itself once it has reported.
    menu_texts(shell::App& app, Report report, bool modal, std::vector<std::string>& taken)
        : FullScreenPickList(app, "menu_texts", ListSetup{{"Too many ads", "Exit", "Other"}, report, modal}), taken_(taken) {}

protected:
    void take_text(const std::string& text) override { taken_.push_back(text); }
    bool accepts(int row) const override { return txt[static_cast<std::size_t>(row)] != "Exit"; }

private:
    std::vector<std::string>& taken_;
};

double row_centre(int row) { return 72 + 48 + 96.0 * row; }

class MenuFixture : public testing::WidgetFixture {
protected:
    scenery* other = nullptr;
    void SetUp() override {
        build = [this](shell::App& a) { other = &a.engine.create<scenery>(0, 0, a); };
        open_room();
    }
    template <class List, class... Args>
    List& open(Args&&... args) {
        return engine.create<List>(0, 0, app, std::forward<Args>(args)...);
    }
    template <class List, class... Args>
    List& open_and_wait(Args&&... args) {
        List& list = open<List>(std::forward<Args>(args)...);
        frames(20);
        return list;
    }
    bool gone(const char* name) const { return engine.find_named(name) == nullptr; }
    // The scroll bar drawn in the last frame: the 8-pixel rectangle on the view's right edge.
    std::optional<platform::DrawOp> scroll_bar() const {
        for (const auto& op : engine.canvas().ops())
            if (op.kind == platform::DrawOp::Kind::rect && op.x == 632 && op.x2 == 640) return op;
        return std::nullopt;
    }
};

TEST_F(MenuFixture, OpeningSuspendsTheScreenAndSetsTheBand) {
    state.banner_height = 0;
    auto& list = open<FullScreenPickList>(setting("units"));
    EXPECT_FALSE(other->active()) << "the rest of the screen waits while a list is open";
    EXPECT_TRUE(list.active());
    EXPECT_EQ(state.banner_height, 72);
    EXPECT_EQ(list.menusize, 4);
    EXPECT_EQ(list.txt, (std::vector<std::string>{"Grams", "Milligrams", "Ounce", "Pounds"}));
    EXPECT_EQ(list.pressed, -1);
    EXPECT_EQ(list.released, 1000000);
}

TEST_F(MenuFixture, TheSensitivityListOffersThirteenSteps) {
    auto& list = open<FullScreenPickList>(setting("sensitivity"));
    EXPECT_EQ(list.txt, (std::vector<std::string>{"1", "2", "5", "8", "10", "20", "30", "40", "50", "60", "70",
                                                  "80", "90"}));
}

TEST_F(MenuFixture, ATapEndingInTheFirst14FramesIsIgnored) {
    open<FullScreenPickList>(setting("units"));
    frames(12);
    tap(320, row_centre(1));  // released in the 14th frame
    EXPECT_FALSE(gone("menu_units")) << "the guard must hold a tap that ends in frame 14";
    EXPECT_TRUE(loader->calls.empty());
}

TEST_F(MenuFixture, ATapEndingInFrame15Chooses) {
    open<FullScreenPickList>(setting("units"));
    frames(13);
    tap(320, row_centre(1));  // released in the 15th frame, when the guard runs out
    ASSERT_EQ(loader->calls.size(), 1u);
    EXPECT_EQ(loader->calls[0].selected_item, 1);
}

TEST_F(MenuFixture, TapRuleIsUnderTenPixelsAndTheRowAtRelease) {
    struct Case {
        double press_y, release_y;
        int expected;  // -1: nothing chosen
    } cases[] = {
        {row_centre(1), row_centre(1) + 9, 1},
        {row_centre(1), row_centre(1) + 10, -1},
        {row_centre(1), row_centre(1) - 9, 1},
        {row_centre(1), row_centre(1) - 10, -1},
        {160, 169, 1},  // pressed on row 0, released on row 1: row 1
        {160, 151, 0},
        {500, 500, -1},  // below the last row
        {40, 40, -1},    // on the title band
    };
    for (const Case& c : cases) {
        loader->calls.clear();
        open_and_wait<FullScreenPickList>(setting("units"));
        press(320, c.press_y);
        move(320, c.release_y);
        release(320, c.release_y);
        if (c.expected < 0) {
            EXPECT_TRUE(loader->calls.empty()) << "press " << c.press_y << ", release " << c.release_y;
            EXPECT_FALSE(gone("menu_units"));
            close_all_lists(app);
            frame();
        } else {
            ASSERT_EQ(loader->calls.size(), 1u) << "press " << c.press_y << ", release " << c.release_y;
            EXPECT_EQ(loader->calls[0].selected_item, c.expected)
                << "press " << c.press_y << ", release " << c.release_y;
        }
    }
}

TEST_F(MenuFixture, AReleaseWhosePressCameBeforeTheListChoosesNothing) {
    press(320, row_centre(2));
    open<FullScreenPickList>(setting("units"));
    frames(20);
    release(320, row_centre(2));
    EXPECT_TRUE(loader->calls.empty());
    EXPECT_FALSE(gone("menu_units"));
}

TEST_F(MenuFixture, ThePressThatOpensTheListCannotChooseEvenHeldPastTheGuard) {
    engine.create<TextField>(100, row_centre(2) - 28, app, setting("units"));
    press(320, row_centre(2));  // on the field, over row 2 of the list it opens
    ASSERT_FALSE(gone("menu_units"));
    frames(20);
    release(320, row_centre(2));
    EXPECT_TRUE(loader->calls.empty()) << "expected no choice from the opening press, got row "
                                       << (loader->calls.empty() ? -1 : loader->calls[0].selected_item);
    EXPECT_FALSE(gone("menu_units"));
    tap(320, row_centre(1));
    ASSERT_EQ(loader->calls.size(), 1u) << "a fresh tap still chooses";
    EXPECT_EQ(loader->calls[0].selected_item, 1);
}

TEST_F(MenuFixture, ThirteenRowsScrollBetweenZeroAndMinus183) {
    auto& list = open_and_wait<FullScreenPickList>(setting("sensitivity"));
    press(320, 900);
    for (double y : {700, 500, 300, 100}) move(320, y);
    EXPECT_EQ(list.offset, -183) << "1248 px of rows in a 1065 px area";
    EXPECT_EQ(list.height, 13 * 96);
    release(320, 100);
    frames(10);
    EXPECT_EQ(list.offset, -183);
    press(320, 100);
    for (double y : {300, 500, 700}) move(320, y);
    EXPECT_EQ(list.offset, 0);
    release(320, 700);
    EXPECT_TRUE(loader->calls.empty()) << "a drag chooses nothing";
}

TEST_F(MenuFixture, TheScrollBarIsAbout909PixelsLong) {
    auto& list = open_and_wait<FullScreenPickList>(setting("sensitivity"));
    press(320, 900);
    move(320, 300);
    ASSERT_EQ(list.offset, -183);
    auto bar = scroll_bar();
    ASSERT_TRUE(bar.has_value()) << "the bar shows while the finger is down";
    EXPECT_NEAR(bar->y2 - bar->y, 1065.0 * 1065.0 / 1248.0, 1e-9);
    EXPECT_NEAR(bar->y2 - bar->y, 909, 0.5);
    EXPECT_NEAR(bar->y, 72 + 1065.0 / 1248.0 * 183, 1e-9) << "at the bottom of its track";
    EXPECT_EQ(bar->alpha, 1) << "sidebar_alpha 5 draws fully opaque";
}

TEST_F(MenuFixture, TheScrollBarStaysFor80FramesThenFadesOverTwenty) {
    auto& list = open_and_wait<FullScreenPickList>(setting("sensitivity"));
    press(320, 600);
    EXPECT_EQ(list.sidebar_alpha, 5);
    move(320, 560);  // a drag, so that nothing is chosen
    release(320, 560);
    frames(79);
    EXPECT_NEAR(list.sidebar_alpha, 1, 1e-9) << "after 80 frames up";
    ASSERT_TRUE(scroll_bar().has_value());
    EXPECT_NEAR(scroll_bar()->alpha, 1, 1e-9);
    frames(10);
    EXPECT_NEAR(scroll_bar()->alpha, 0.5, 1e-9);
    frames(11);
    EXPECT_EQ(list.sidebar_alpha, 0);
    EXPECT_FALSE(scroll_bar().has_value());
}

TEST_F(MenuFixture, TheRowsGlideOnAtEightyFivePercentAFrame) {
    auto& list = open_and_wait<FullScreenPickList>(setting("sensitivity"));
    press(320, 600);
    move(320, 580);
    EXPECT_EQ(list.dragy, -20);
    EXPECT_EQ(list.offset, -20);
    release(320, 580);
    EXPECT_NEAR(list.dragy, -17, 1e-9);
    EXPECT_NEAR(list.offset, -37, 1e-9);
    frame();
    EXPECT_NEAR(list.dragy, -14.45, 1e-9);
    EXPECT_NEAR(list.offset, -51.45, 1e-9);
    frames(200);
    EXPECT_NEAR(list.offset, -20 / (1 - 0.85), 1e-6) << "the glide adds up to d / (1 - 0.85)";
}

TEST_F(MenuFixture, FourRowsSpringBackAtOnce) {
    auto& list = open_and_wait<FullScreenPickList>(setting("units"));
    press(320, 400);
    move(320, 200);
    EXPECT_EQ(list.offset, 0);
    move(320, 600);
    EXPECT_EQ(list.offset, 0);
    EXPECT_FALSE(scroll_bar().has_value()) << "no bar on a list that does not scroll";
}

TEST_F(MenuFixture, TheHitTestFollowsTheScrolledRows) {
    auto& list = open_and_wait<FullScreenPickList>(setting("sensitivity"));
    press(320, 900);
    move(320, 300);
    release(320, 300);
    frames(60);
    ASSERT_EQ(list.offset, -183);
    tap(320, 72 + 5);  // the visible tail of row 1 (row 0 is under the band)
    frames(2);
    ASSERT_EQ(loader->calls.size(), 1u);
    EXPECT_EQ(loader->calls[0].selected_item, 1);
}

TEST_F(MenuFixture, DispatchNowReportsWhileTheListStillExists) {
    open_and_wait<FullScreenPickList>(setting("units"));
    tap(320, row_centre(2));
    ASSERT_EQ(loader->calls.size(), 1u);
    EXPECT_EQ(loader->calls[0].selected_item, 2);
    EXPECT_EQ(loader->calls[0].setting, &setting("units")) << "the list hands over what its rows choose";
    EXPECT_TRUE(loader->calls[0].units_open) << "the list still exists while it reports";
    EXPECT_EQ(state.selected_item, 2);
    EXPECT_TRUE(gone("menu_units"));
    EXPECT_TRUE(other->active());
}

TEST_F(MenuFixture, DispatchLateHidesForTwoFramesThenReports) {
    auto& list = open_and_wait<FullScreenPickList>(setting("sensitivity"));
    tap(320, row_centre(4));
    EXPECT_EQ(state.selected_item, 4);
    EXPECT_EQ(list.dontdraw, 1);
    EXPECT_TRUE(other->active()) << "the screen comes back before the report";
    EXPECT_TRUE(loader->calls.empty());
    EXPECT_FALSE(drew("Please choose.."));
    frame();
    EXPECT_TRUE(loader->calls.empty());
    frame();
    ASSERT_EQ(loader->calls.size(), 1u);
    EXPECT_EQ(loader->calls[0].selected_item, 4);
    EXPECT_EQ(loader->calls[0].setting, &setting("sensitivity"));
    EXPECT_TRUE(loader->calls[0].sensitivity_open);
    EXPECT_TRUE(gone("menu_sensitivity1"));
}

TEST_F(MenuFixture, EscapeWhileALateReportWaitsKeepsTheChoice) {
    open_and_wait<FullScreenPickList>(setting("sensitivity"));
    tap(320, row_centre(3));
    ASSERT_TRUE(loader->calls.empty());
    key(K::key_escape);
    ASSERT_EQ(loader->calls.size(), 1u) << "expected the tapped row to be reported when the list is closed";
    EXPECT_EQ(loader->calls[0].selected_item, 3);
    EXPECT_TRUE(loader->calls[0].sensitivity_open) << "the handler must still see the list";
    EXPECT_TRUE(gone("menu_sensitivity1"));
    frames(3);
    EXPECT_EQ(loader->calls.size(), 1u) << "reported once";
}

TEST_F(MenuFixture, AssignLateHandsOverTheTextAfterTwoFrames) {
    std::vector<std::string> taken;
    open_and_wait<menu_texts>(Report::assign_late, true, taken);
    tap(320, row_centre(2));
    EXPECT_TRUE(taken.empty());
    frames(2);
    EXPECT_EQ(taken, (std::vector<std::string>{"Other"}));
    EXPECT_TRUE(gone("menu_texts"));
    EXPECT_TRUE(loader->calls.empty()) << "a list that assigns does not dispatch";
}

TEST_F(MenuFixture, SetReasonRefusesExitAndLeavesTheScreenRunning) {
    std::vector<std::string> taken;
    open_and_wait<menu_texts>(Report::set_reason, false, taken);
    EXPECT_TRUE(other->active()) << "this list does not suspend the screen";
    tap(320, row_centre(1));
    EXPECT_TRUE(taken.empty());
    EXPECT_FALSE(gone("menu_texts")) << "\"Exit\" is refused and the list stays";
    tap(320, row_centre(0));
    EXPECT_EQ(taken, (std::vector<std::string>{"Too many ads"}));
    EXPECT_TRUE(gone("menu_texts"));
}

TEST_F(MenuFixture, TheBackKeyIsIgnored) {
    open_and_wait<FullScreenPickList>(setting("units"));
    key(K::key_back);
    EXPECT_FALSE(gone("menu_units"));
    EXPECT_FALSE(other->active());
}

TEST_F(MenuFixture, EscapeOnTheMainScreenClosesEveryList) {
    std::vector<std::string> taken;
    open<menu_texts>(Report::set_reason, false, taken);
    open<FullScreenPickList>(setting("units"));
    EXPECT_TRUE(list_open(app));
    key(K::key_escape);
    EXPECT_TRUE(gone("menu_units"));
    EXPECT_TRUE(gone("menu_texts"));
    EXPECT_FALSE(list_open(app));
    EXPECT_TRUE(other->active()) << "a list closed without a choice gives the screen back";
    EXPECT_TRUE(loader->calls.empty());
}

TEST_F(MenuFixture, EscapeElsewhereLeavesTheList) {
    engine.register_room("otherroom", [this](engine::Engine&) { open<FullScreenPickList>(setting("units")); });
    engine.goto_room("otherroom");
    frame();
    key(K::key_escape);
    EXPECT_TRUE(list_open(app));
}

TEST_F(MenuFixture, DrawsTitleAndTheRowsInSight) {
    open_and_wait<FullScreenPickList>(setting("sensitivity"));
    const auto texts = drawn_texts();
    EXPECT_EQ(texts.front(), "1") << "rows first, the title band over them";
    EXPECT_EQ(texts.back(), "Please choose..");
    EXPECT_EQ(texts.size(), 12u + 1u) << "row 12 starts at 1224, below the 1137-pixel view";
}

}  // namespace
}  // namespace quillo::widgets
