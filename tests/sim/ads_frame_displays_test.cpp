// The web-view ad frame the interstitial places, on displays of several widths, through the
// whole app: the display less 50 wins on narrow ones, the frame scales with wider ones.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "apps/quillo-sim/simulation.h"
#include "support/temp_folder.h"

namespace quillo::sim {
namespace {

struct DisplayCase {
    const char* display;  // "W H"
    const char* w;
    const char* h;
    const char* x;
    const char* y;
};

TEST(InterstitialWebView, FitsEachDisplay) {
    const DisplayCase cases[] = {
        {"400 800", "350", "291.6666666666667", "25", "140.7211961301671"},  // less 50 beats the 600 floor
        {"720 1280", "670", "558.3333333333334", "25", "225.1539138082674"},  // less 50 beats the scaled 675
        {"800 1137", "750", "600", "25", "200"},  // scaled with the display, its 625 cut above Continue (810)
    };
    for (const DisplayCase& c : cases) {
        testing_support::TempFolder folder;
        std::ostringstream out, err;
        Simulation sim(folder.path().string(), out, err);
        const std::string lines[] = {
            std::string("display ") + c.display,
            "ini User firstrunhelp shown",
            "start",
            "http ok ok",
            "until-room bigbannerroom",
            "frames 3",
            std::string("expect webview.w == ") + c.w,
            std::string("expect webview.h == ") + c.h,
            std::string("expect webview.x == ") + c.x,
            std::string("expect webview.y == ") + c.y,
        };
        int line_no = 0;
        for (const std::string& line : lines)
            EXPECT_EQ(sim.execute(++line_no, line), Outcome::ok) << c.display << ": " << line << "\n" << err.str();
    }
}

}  // namespace
}  // namespace quillo::sim
