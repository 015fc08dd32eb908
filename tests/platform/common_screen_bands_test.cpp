// How a repaint is split over the screen's bands of rows: the damaged view boxes become whole
// canvas pixels inside the view's box, cut at the bands' edges, and only the bands they cross
// are painted; a whole frame paints every band, the view as one box. All of a repaint's parts
// lie in one rectangle, its bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/common/screen_bands.h"

namespace quillo::platform::common {
namespace {

// A 1170 x 2532 phone screen at 1170 / 640 canvas pixels per view pixel, the view letterboxed
// from row 226, in bands of 256 rows (the last one shorter).
const ScreenFit kFit{{0, 226, 1170, 2079}, 1170.0 / 640.0};
std::vector<int> phone_edges() {
    std::vector<int> e;
    for (int y = 0; y < 2532; y += 256) e.push_back(y);
    e.push_back(2532);
    return e;
}

struct Expect {
    int band;
    std::vector<PixelRect> parts;
};

struct Case {
    const char* name;
    std::vector<ViewRect> boxes;
    std::vector<Expect> bands;
    PixelRect bounds;  // of every part
};

const Case kCases[] = {
    // Rows 226 + 10 * k = 244.28 (floored) to 226 + 20 * k = 262.56 (ceiled): across the edge at 256.
    {"a box across a band's edge", {{100, 10, 200, 20}}, {{0, {{182, 244, 184, 12}}}, {1, {{182, 256, 184, 7}}}},
     {182, 244, 184, 19}},
    {"a box inside one band", {{0, 100, 640, 110}}, {{1, {{0, 408, 1170, 20}}}}, {0, 408, 1170, 20}},
    {"a box beyond the view is cut to the view's box", {{-50, -50, 700, 5}}, {{0, {{0, 226, 1170, 10}}}}, {0, 226, 1170, 10}},
    {"two boxes in the same band stay apart", {{0, 100, 10, 101}, {600, 102, 640, 103}},
     {{1, {{0, 408, 19, 3}, {1096, 412, 74, 3}}}}, {0, 408, 1170, 7}},
    {"a box below the view paints nothing", {{0, 1200, 640, 1300}}, {}, {}},
};

TEST(ScreenBands, RepaintsEachBoxOnlyInTheBandsItCrosses) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto plan = plan_band_paints(kFit, phone_edges(), &c.boxes);
        std::vector<Expect> got;
        for (const BandPaint& b : plan) {
            EXPECT_FALSE(b.whole);
            EXPECT_EQ(b.parts.size(), b.reach.size());
            got.push_back({b.band, b.parts});
        }
        ASSERT_EQ(got.size(), c.bands.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].band, c.bands[i].band);
            EXPECT_EQ(got[i].parts, c.bands[i].parts);
        }
        EXPECT_EQ(bounds_of(plan), c.bounds);
        // As one paint: every part, and every op that reaches one of them.
        const BandPaint one = as_one(plan);
        std::size_t parts = 0;
        for (const BandPaint& b : plan) {
            parts += b.parts.size();
            for (const ViewRect& r : b.reach) EXPECT_TRUE(reaches(one, r));
        }
        EXPECT_EQ(one.parts.size(), parts);
        EXPECT_FALSE(one.whole);
    }
}

TEST(ScreenBands, AWholeFramePaintsEveryBandWithTheViewAsOneBox) {
    const auto edges = phone_edges();
    const auto plan = plan_band_paints(kFit, edges, nullptr);
    ASSERT_EQ(plan.size(), edges.size() - 1);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan[i].band, static_cast<int>(i));
        EXPECT_TRUE(plan[i].whole);
        const int t = std::max(edges[i], 226), b = std::min(edges[i + 1], 226 + 2079);
        ASSERT_EQ(plan[i].parts, (std::vector<PixelRect>{{0, t, 1170, b - t}}));
    }
}

TEST(ScreenBands, AWholeBandOutsideTheViewIsPaintedWithNoParts) {
    // A screen taller than the view: the first band lies wholly in the bar above it.
    const ScreenFit fit{{0, 300, 640, 1137}, 1};
    const auto plan = plan_band_paints(fit, {0, 256, 512, 1737}, nullptr);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_TRUE(plan[0].whole);
    EXPECT_TRUE(plan[0].parts.empty());
    EXPECT_FALSE(reaches(plan[0], {0, 0, 640, 1137}));
}

// An op is drawn into a band when its box meets the pixels the band paints again, the whole
// pixels a box was rounded out to included.
TEST(ScreenBands, AnOpReachesABandWhenItMeetsThePixelsRepainted) {
    const std::vector<ViewRect> boxes{{100, 10, 200, 20}};
    const auto plan = plan_band_paints(kFit, phone_edges(), &boxes);
    ASSERT_EQ(plan.size(), 2u);
    const struct {
        const char* name;
        ViewRect op;
        bool first, second;
    } ops[] = {
        {"inside the box, above the band edge", {150, 11, 160, 12}, true, false},
        {"inside the box, below the band edge", {150, 18, 160, 19}, false, true},
        {"across the band edge", {150, 15, 160, 17}, true, true},
        // Column 182 shows view x 99.56 to 100.1: an op ending at 99.8 still paints it.
        {"in the pixels the box was rounded out to", {90, 11, 99.8, 12}, true, false},
        {"beside the box", {300, 11, 320, 19}, false, false},
        {"drawing nothing", {}, false, false},
    };
    for (const auto& o : ops) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(reaches(plan[0], o.op), o.first);
        EXPECT_EQ(reaches(plan[1], o.op), o.second);
    }
}

}  // namespace
}  // namespace quillo::platform::common
