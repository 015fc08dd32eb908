// Every desktop screen as the window shows it: each control of the screen (what the keyboard can
// land on, as the app describes it) and the window's simulated tilt label drawn over them stand
// in boxes of their own, no two overlapping. Each screen is reached by the real app on the
// headless platform, as a scenario reaches it; the label is drawn by the window's own code over
// that screen's description, as the window hands it over.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/quillo-sim/simulation.h"
#include "platform/canvas.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "platform/sdl/tilt_source.h"
#include "support/temp_folder.h"

namespace quillo::platform::sdl {
namespace {

struct Screen {
    std::string name;
    std::vector<std::string> steps;  // scenario lines that reach it
};

// A returning user on the system, with both scales calibrated; `more` before the start.
std::vector<std::string> returning(const char* os, bool ads, std::vector<std::string> more = {}) {
    std::vector<std::string> lines{std::string("os ") + os, "ini User firstrunhelp shown", "ini User calfactor 500",
                                   "ini User calibrated_visual 2"};
    if (!ads) lines.push_back("ini User disableads 1");
    lines.insert(lines.end(), more.begin(), more.end());
    lines.insert(lines.end(), {"start", "http ok ok"});
    if (ads) lines.insert(lines.end(), {"until-room bigbannerroom", "seconds 10.1", "tap @WebViewAds"});
    lines.insert(lines.end(), {"until-room room0 400", "seconds 2"});
    return lines;
}

std::vector<std::string> then(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Every screen, page and pop-up of the app, as each system's variant shows it on the desktop.
std::vector<Screen> desktop_screens() {
    std::vector<Screen> out;
    for (const char* os : {"windows", "android", "ios", "winphone"}) {
        const auto main = returning(os, false);
        const auto with_ads = returning(os, true);
        const auto visual = returning(os, false, {"ini User scaletype Visual"});
        const auto fake = returning(os, false, {"ini User scaletype Fake"});
        const std::vector<Screen> screens = {
            {"main", main},
            {"main with ads", with_ads},
            {"interstitial", then(with_ads, {"tap 180 835", "until-room bigbannerroom", "seconds 10.5"})},
            {"digital settings", then(main, {"tap 80 1070", "seconds 1"})},
            {"visual settings", then(visual, {"tap 80 1070", "seconds 1"})},
            {"fake settings", then(fake, {"tap 80 1070", "seconds 1"})},
            {"units list", then(main, {"tap 80 1070", "seconds 1", "tap @txt_UNITS", "seconds 1"})},
            {"rate page", then(main, {"tap 400 1070", "seconds 1"})},
            {"help", then(main, {"tap 240 1070", "seconds 1", "dialog ok", "seconds 1"})},
            {"converter", then(main, {"tap 240 1070", "seconds 1", "dialog ok", "tap 320 860", "seconds 1"})},
            {"digital scale", then(main, {"tap 180 835", "until-room scalesroom 600", "seconds 1"})},
            {"digital full screen",
             then(main, {"tap 180 835", "until-room scalesroom 600", "tap @btn_fullscreen", "seconds 1"})},
            {"fake scale", then(fake, {"tap 180 835", "until-room fakeroom 600", "seconds 1"})},
            {"visual scale", then(visual, {"tap 180 835", "until-room visualroom 600", "seconds 1"})},
            {"rate dialog", then(with_ads, {"tap @btn_exit", "seconds 1"})},
            {"uninstall survey", then(returning(os, true, {"ini program ratedme yes"}),
                                      {"tap @btn_exit", "until-room uninstallroom 10", "seconds 1"})},
            {"consent", {std::string("os ") + os, "ini User disableads 1", "start", "http ok", "seconds 3"}},
        };
        for (const Screen& screen : screens) out.push_back({screen.name + " on " + os, screen.steps});
    }
    return out;
}

struct Box {
    std::string what;
    double left, top, right, bottom;
};

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string describe(const Box& b) {
    std::ostringstream out;
    out << b.what << " [" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "]";
    return out.str();
}

TEST(DesktopLayout, NoTwoControlsNorTheTiltLabelOverlapOnAnyScreen) {
    for (const Screen& screen : desktop_screens()) {
        const std::string& where = screen.name;
        testing_support::TempFolder folder;
        std::ostringstream out, err;
        sim::Simulation run(folder.path().string(), out, err);
        int line_no = 0;
        bool reached = true;
        for (const std::string& line : screen.steps)
            if (run.execute(++line_no, line) != sim::Outcome::ok) {
                ADD_FAILURE() << where << ": " << line << "\n" << err.str();
                reached = false;
                break;
            }
        if (!reached) continue;
        const platform::Semantics& described = run.engine()->semantics();
        const engine::View& view = run.engine()->view;

        std::vector<Box> boxes;
        for (const platform::SemanticNode& n : described.nodes)
            if (n.focusable()) boxes.push_back({n.name, n.left, n.top, n.right, n.bottom});
        ASSERT_FALSE(boxes.empty()) << where << ": no controls described";
        TiltSource tilt(false);
        platform::Canvas layer(shared_text_metrics());
        tilt.draw(layer, 0, 0, view.w, view.h, described);
        ASSERT_FALSE(layer.ops().empty()) << where;
        const platform::DrawOp& label = layer.ops().front();
        ASSERT_EQ(label.kind, platform::DrawOp::Kind::rect) << where;
        boxes.push_back({"the tilt label", label.x, label.y, label.x2, label.y2});
        EXPECT_TRUE(label.x >= 0 && label.y >= 0 && label.x2 <= view.w && label.y2 <= view.h)
            << where << ": " << describe(boxes.back()) << " leaves the view";

        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(overlap(boxes[a], boxes[b]))
                    << where << ": " << describe(boxes[a]) << " overlaps " << describe(boxes[b]);
    }
}

}  // namespace
}  // namespace quillo::platform::sdl
