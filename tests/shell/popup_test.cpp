// The pop-ups' shared rules: the pulse between 0.97 and 1.03 and what counts as a refusal.
#include "shell/popup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/app_stage.h"

namespace quillo::shell {
namespace {

class test_popup final : public Popup {
public:
    explicit test_popup(App& app) : Popup(app, "test_popup", "spr_ratemedialog") {}
};

class PopupRules : public ::testing::Test, protected testing_support::AppStage {
protected:
    void SetUp() override {
        engine.register_room("stage", [](engine::Engine&) {});
        engine.start("stage");
        popup = &engine.create<test_popup>(320, 568, app);
    }
    test_popup* popup = nullptr;
};

TEST_F(PopupRules, OpeningSetsThePopupStatusAndItsEndGivesItBack) {
    EXPECT_EQ(state.status, Popup::kPopupStatus);
    // Taken with its screen, as when the screen changes in the frame it opened.
    engine.register_room("next", [](engine::Engine&) {});
    engine.goto_room("next");
    frame();
    EXPECT_EQ(engine.find<test_popup>(), nullptr);
    EXPECT_EQ(state.status, 0) << "no pop-up is open any more";
}

TEST_F(PopupRules, ThePulseTurnsAtItsEnds) {
    double lowest = 2, highest = 0;
    for (int i = 0; i < 300; ++i) {
        frame();
        lowest = std::min(lowest, popup->xscale);
        highest = std::max(highest, popup->xscale);
    }
    EXPECT_DOUBLE_EQ(lowest, 0.97);
    EXPECT_DOUBLE_EQ(highest, 1.03);
}

TEST_F(PopupRules, OutsideOrTheTopRightCornerRefuses) {
    struct Case {
        double dx, dy;  // from the point it was placed at
        bool refuses;
    } cases[] = {
        {0, 0, false},       // its middle
        {230, -300, true},   // the corner
        {200, -300, false},  // exactly 200 right is not beyond
        {230, -283, false},  // exactly 283 above is not beyond
        {-230, -300, false}, // the top-left corner is the dialog
        {0, 400, true},      // below it
        {300, 0, true},      // right of it
    };
    for (const Case& c : cases) {
        press(popup->x + c.dx, popup->y + c.dy);
        EXPECT_EQ(popup->touch_refuses(), c.refuses) << "at " << c.dx << ", " << c.dy;
        release(popup->x + c.dx, popup->y + c.dy);
    }
}

// The close mark as its picture draws it: the first circle of the pop-up's art (centre and
// radius, with half its outline), in the picture's own pixels.
struct Mark {
    double cx = 0, cy = 0, r = 0;
};
Mark close_mark(const std::string& picture) {
    std::ifstream file(std::string(QUILLO_ART_DIR) + "/svg/" + picture + ".svg");
    std::stringstream text;
    text << file.rdbuf();
    const std::string svg = text.str();
    std::smatch m;
    const std::regex circle(R"re(<circle cx="([0-9.]+)" cy="([0-9.]+)" r="([0-9.]+)"[^>]*stroke-width="([0-9.]+)")re");
    if (!std::regex_search(svg, m, circle)) return {};
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]) + std::stod(m[4]) / 2};
}

class PicturePopup final : public Popup {
public:
    PicturePopup(App& app, std::string_view picture) : Popup(app, "picture_popup", picture) {}
};

TEST(PopupCloseMark, EveryPointOfTheMarkRefusesAtEveryPulseScale) {
    for (const char* picture : {"spr_ratemedialog", "spr_exitpopup"}) {
        testing_support::AppStage stage;
        stage.engine.register_room("stage", [](engine::Engine&) {});
        stage.engine.start("stage");
        auto& popup = stage.engine.create<PicturePopup>(320, 568.5, stage.app, picture);
        const Mark mark = close_mark(picture);
        ASSERT_GT(mark.r, 0) << "no close mark found in " << picture;
        const double ox = popup.sprite->origin_x, oy = popup.sprite->origin_y;
        // Its middle, the four ends of the circle, the corners of the box around it and the
        // points of the cross.
        const double r = mark.r, h = r * 0.7071;
        const std::pair<double, double> points[] = {{0, 0},  {-r, 0},  {r, 0},  {0, -r},  {0, r},   {-r, r},
                                                    {r, r},  {-r, -r}, {r, -r}, {-h, h}, {h, h}, {-4, 4}};
        for (int milli = 970; milli <= 1030; milli += 5) {
            const double scale = milli / 1000.0;
            popup.xscale = popup.yscale = scale;
            for (const auto& [dx, dy] : points) {
                const double x = popup.x + (mark.cx + dx - ox) * scale;
                const double y = popup.y + (mark.cy + dy - oy) * scale;
                stage.press(x, y);
                EXPECT_TRUE(popup.touch_refuses())
                    << picture << " at scale " << scale << ": the mark's point (" << x << ", " << y << ")";
                stage.release(x, y);
            }
        }
    }
}

}  // namespace
}  // namespace quillo::shell
