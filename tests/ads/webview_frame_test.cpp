// The web-view ad frame on displays of several sizes.
#include "ads/webview_frame.h"

#include <gtest/gtest.h>

namespace quillo::ads {
namespace {

struct Case {
    const char* what;
    Display display;
    bool tall;
    double width, height, left, top;
};

TEST(WebViewFrame, FitsTheDisplay) {
    const Case cases[] = {
        {"800 wide: scaled with the display", {800, 1137, 0}, false, 750, 625, 25, 200},
        {"720 wide: the display less 50 wins", {720, 1280, 0}, false, 670, 670 * 500.0 / 600, 25, 200 * 1280 / 1137.0},
        {"400 wide: the display less 50 overrides the 600 floor", {400, 800, 0}, false, 350, 350 * 500.0 / 600, 25,
         200 * 800 / 1137.0},
        {"600 wide, normal: display less 50", {600, 1137, 0}, false, 550, 550 * 500.0 / 600, 25, 200},
        {"600 wide, tall: the design size is the floor", {600, 1137, 0}, true, 450, 900, 75, 130 - 10},
        {"1440 wide: never wider than 1050", {1440, 2560, 0}, false, 1050, 875, 195, 200 * 2560 / 1137.0},
        {"a short display: vertical factor at least 0.5", {800, 400, 0}, false, 750, 625, 25, 100},
        {"the drawing area's top is added", {800, 1137, 48}, false, 750, 625, 25, 248},
        {"tall frame below a status bar", {1080, 1920, 60}, true, 759.375, 1518.75, 160.3125,
         60 + 130 * 1920 / 1137.0 - 10},
        {"a display narrower than the margin gives no frame", {40, 80, 0}, false, 0, 0, 20, 100},
    };
    for (const Case& c : cases) {
        const WebViewFrame f = webview_frame(c.display, c.tall, horizontal_factor(c.display));
        EXPECT_DOUBLE_EQ(f.width, c.width) << c.what;
        EXPECT_DOUBLE_EQ(f.height, c.height) << c.what;
        EXPECT_DOUBLE_EQ(f.left, c.left) << c.what;
        EXPECT_DOUBLE_EQ(f.top, c.top) << c.what;
        if (c.width > 0) {
            EXPECT_DOUBLE_EQ(f.factor, c.width / (c.tall ? 450 : 600)) << c.what;
        }
    }
}

// A confirmed tall page is scaled from the normal frame's effective factor, not from the display.
TEST(WebViewFrame, TallPageScaledFromTheNormalFrame) {
    const Display d{1440, 2560, 0};
    const WebViewFrame normal = webview_frame(d, false, horizontal_factor(d));
    ASSERT_DOUBLE_EQ(normal.factor, 1.75) << "1050 / 600";
    const WebViewFrame tall = webview_frame(d, true, normal.factor);
    EXPECT_DOUBLE_EQ(tall.width, 450 * 1.75);
    EXPECT_DOUBLE_EQ(tall.height, 900 * 1.75);
}

}  // namespace
}  // namespace quillo::ads
