// The web-view ad frame on displays of several sizes.
#include "ads/webview_frame.h"

#include <gtest/gtest.h>

namespace quillo::ads {
namespace {

struct Case {
    const char* what;
    Display display;
    bool tall;
    double width, height, left, top, factor;
};

// The expected frames are worked out by hand from the design sizes, so a slip in the rule shows.
TEST(WebViewFrame, FitsTheDisplay) {
    const Case cases[] = {
        {"800 wide: scaled with the display", {800, 1137, 0}, false, 750, 625, 25, 200, 1.25},
        {"720 wide: the display less 50 wins", {720, 1280, 0}, false, 670, 558.3333333333334, 25, 225.1539138082674,
         1.1166666666666667},
        {"400 wide: the display less 50 overrides the 600 floor", {400, 800, 0}, false, 350, 291.6666666666667, 25,
         140.7211961301671, 0.5833333333333334},
        {"600 wide, normal: display less 50", {600, 1137, 0}, false, 550, 458.3333333333333, 25, 200,
         0.9166666666666666},
        {"600 wide, tall: the design size is the floor", {600, 1137, 0}, true, 450, 900, 75, 120, 1},
        {"1440 wide: never wider than 1050", {1440, 2560, 0}, false, 1050, 875, 195, 450.3078276165348, 1.75},
        {"a short display: vertical factor at least 0.5", {800, 400, 0}, false, 750, 625, 25, 100, 1.25},
        {"the drawing area's top is added", {800, 1137, 48}, false, 750, 625, 25, 248, 1.25},
        {"tall frame below a status bar", {1080, 1920, 60}, true, 759.375, 1518.75, 160.3125, 269.5250659630607,
         1.6875},
        {"a display narrower than the margin gives no frame", {40, 80, 0}, false, 0, 0, 20, 100, 0},
    };
    for (const Case& c : cases) {
        const WebViewFrame f = webview_frame(c.display, c.tall, horizontal_factor(c.display));
        EXPECT_DOUBLE_EQ(f.width, c.width) << c.what;
        EXPECT_DOUBLE_EQ(f.height, c.height) << c.what;
        EXPECT_DOUBLE_EQ(f.left, c.left) << c.what;
        EXPECT_DOUBLE_EQ(f.top, c.top) << c.what;
        EXPECT_DOUBLE_EQ(f.factor, c.factor) << c.what;
    }
}

// A confirmed tall page is scaled from the normal frame's effective factor, not from the display.
TEST(WebViewFrame, TallPageScaledFromTheNormalFrame) {
    const Display d{1440, 2560, 0};
    const WebViewFrame normal = webview_frame(d, false, horizontal_factor(d));
    ASSERT_DOUBLE_EQ(normal.factor, 1.75) << "1050 / 600";
    const WebViewFrame tall = webview_frame(d, true, normal.factor);
    EXPECT_DOUBLE_EQ(tall.width, 787.5);
    EXPECT_DOUBLE_EQ(tall.height, 1575);
}

// A floor cuts the frame's height alone: its width, place and zoom stay the design's, and a cut
// frame says so (its page scrolls).
TEST(WebViewFrame, EndsAboveItsFloor) {
    struct FloorCase {
        const char* what;
        double floor, height;
        bool cut;
    };
    const Display d{1080, 1920, 0};  // the tall frame: 759.375 x 1518.75 from 209.525 down
    const FloorCase cases[] = {
        {"a floor below the frame changes nothing", 1800, 1518.75, false},
        {"a floor at the frame's bottom changes nothing", 209.52506596306068 + 1518.75, 1518.75, false},
        {"a floor above the frame's bottom cuts it there", 1520, 1520 - 209.52506596306068, true},
        {"a floor above the frame's top leaves no height", 100, 0, true},
    };
    for (const FloorCase& c : cases) {
        const WebViewFrame f = webview_frame(d, true, horizontal_factor(d), c.floor);
        EXPECT_DOUBLE_EQ(f.height, c.height) << c.what;
        EXPECT_EQ(f.cut, c.cut) << c.what;
        EXPECT_DOUBLE_EQ(f.width, 759.375) << c.what;
        EXPECT_DOUBLE_EQ(f.top, 209.52506596306068) << c.what;
        EXPECT_DOUBLE_EQ(f.factor, 1.6875) << c.what;
    }
}

}  // namespace
}  // namespace quillo::ads
