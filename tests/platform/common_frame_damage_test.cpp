// What a frame repaints after the last one: nothing when it draws the same, the boxes of the
// ops that changed (old and new places) when it draws a little differently, all of it when
// the ground or most of the screen changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/common/frame_damage.h"

namespace quillo::platform {
namespace {

const Sprite kPanel{"panel", 100, 40, 50, 20, 1};

// The frame every case starts from: a panel, a reading, a far-away label, a picture.
void base_frame(Canvas& c) {
    c.sprite(&kPanel, 0, 320, 300);
    c.text(320, 300, "12.50 g", centred_style(Font::readout));
    c.text(20, 1000, "Calibrated!", TextStyle{});
    c.picture(7, 400, 900);
}

struct Case {
    const char* name;
    std::function<void(Canvas&)> next;  // the next frame's drawing
    enum { nothing, part, whole } expect;
    ViewRect must_cover;                 // a box the damage must hold (when part)
    ViewRect must_spare;                 // a box the damage must leave alone (when part)
};

const Case kCases[] = {
    {"the same drawing", [](Canvas& c) { base_frame(c); }, Case::nothing, {}, {}},
    {"a reading that moved",
     [](Canvas& c) {
         c.sprite(&kPanel, 0, 320, 300);
         c.text(320, 300, "12.75 g", centred_style(Font::readout));
         c.text(20, 1000, "Calibrated!", TextStyle{});
         c.picture(7, 400, 900);
     },
     Case::part, {300, 300, 340, 380}, {0, 990, 200, 1030}},
    {"a label gone",
     [](Canvas& c) {
         c.sprite(&kPanel, 0, 320, 300);
         c.text(320, 300, "12.50 g", centred_style(Font::readout));
         c.picture(7, 400, 900);
     },
     Case::part, {30, 1005, 100, 1020}, {250, 250, 390, 350}},
    {"a pulse scales the panel",
     [](Canvas& c) {
         c.sprite(&kPanel, 0, 320, 300, 1.03, 1.03);
         c.text(320, 300, "12.50 g", centred_style(Font::readout));
         c.text(20, 1000, "Calibrated!", TextStyle{});
         c.picture(7, 400, 900);
     },
     Case::part, {268, 279, 372, 321}, {0, 990, 200, 1030}},
    {"a box added on top far from the rest",
     [](Canvas& c) {
         base_frame(c);
         c.rect(10, 10, 30, 30, colors::red);
     },
     Case::part, {10, 10, 30, 30}, {250, 250, 390, 350}},
    {"a dimmed screen",
     [](Canvas& c) {
         base_frame(c);
         c.rect(0, 0, 640, 1137, colors::black, 0.75);
     },
     Case::whole, {}, {}},
};

class FrameDamageTest : public ::testing::TestWithParam<Case> {
protected:
    FixedTextMetrics metrics;
    PictureLookup pictures = [](int id) { return PictureFacts{id == 7, 50, 30, 1}; };
    FrameLook look{0, 0, 640, 1137, nullptr, colors::black};
};

TEST_P(FrameDamageTest, RepaintsWhatChanged) {
    const Case& c = GetParam();
    FrameDamage damage(metrics);
    Canvas first(metrics), next(metrics);
    base_frame(first);
    damage.compare(look, {{&first.ops(), 0, 0}}, pictures, 1);
    ASSERT_TRUE(damage.full()) << "a first frame is painted whole";
    c.next(next);
    damage.compare(look, {{&next.ops(), 0, 0}}, pictures, 1);
    const bool none = damage.none(), full = damage.full();
    EXPECT_EQ(none, c.expect == Case::nothing) << c.name;
    EXPECT_EQ(full, c.expect == Case::whole) << c.name;
    if (c.expect != Case::part) return;
    auto covered = [&](const ViewRect& r) {
        for (const auto& d : damage.rects())
            if (d.l <= r.l && d.t <= r.t && d.r >= r.r && d.b >= r.b) return true;
        return false;
    };
    auto spared = [&](const ViewRect& r) {
        for (const auto& d : damage.rects())
            if (d.meets(r)) return false;
        return true;
    };
    EXPECT_TRUE(covered(c.must_cover)) << c.name << ": the changed box is repainted";
    EXPECT_TRUE(spared(c.must_spare)) << c.name << ": what did not change is left alone";
    for (std::size_t i = 0; i < damage.rects().size(); ++i)
        for (std::size_t j = i + 1; j < damage.rects().size(); ++j)
            EXPECT_FALSE(damage.rects()[i].meets(damage.rects()[j])) << c.name << ": no pixel is repainted twice";
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameDamageTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(FrameDamageGround, ANewViewBackdropOrForgetRepaintsAll) {
    FixedTextMetrics metrics;
    Canvas c(metrics);
    base_frame(c);
    const FrameLook look{0, 0, 640, 1137, nullptr, colors::black};
    FrameLook moved = look;
    moved.view_x = 640;
    FrameLook navy = look;
    navy.background = colors::navy;
    FrameDamage damage(metrics);
    damage.compare(look, {{&c.ops(), 0, 0}}, nullptr, 1);
    for (const FrameLook& next : {moved, navy}) {
        damage.compare(next, {{&c.ops(), next.view_x, 0}}, nullptr, 1);
        EXPECT_TRUE(damage.full()) << "the view at " << next.view_x << ", background " << int(next.background.r);
    }
    damage.forget();
    damage.compare(navy, {{&c.ops(), 0, 0}}, nullptr, 1);
    EXPECT_TRUE(damage.full()) << "after forget()";
}

TEST(FrameDamageGround, APictureWhosePixelsChangedIsRepainted) {
    FixedTextMetrics metrics;
    Canvas c(metrics);
    c.picture(3, 100, 100);
    std::uintptr_t version = 1;
    const PictureLookup pictures = [&](int) { return PictureFacts{true, 40, 40, version}; };
    const FrameLook look{0, 0, 640, 1137, nullptr, colors::black};
    FrameDamage damage(metrics);
    damage.compare(look, {{&c.ops(), 0, 0}}, pictures, 1);
    damage.compare(look, {{&c.ops(), 0, 0}}, pictures, 1);
    EXPECT_TRUE(damage.none());
    version = 2;
    damage.compare(look, {{&c.ops(), 0, 0}}, pictures, 1);
    ASSERT_FALSE(damage.none());
    EXPECT_FALSE(damage.full());
    EXPECT_TRUE(damage.touches(0, 0));
}

TEST(FrameDamageGround, OnlyOpsMeetingTheDamageAreDrawnAgain) {
    FixedTextMetrics metrics;
    Canvas before(metrics), after(metrics);
    for (Canvas* c : {&before, &after}) {
        c->rect(0, 0, 640, 200, colors::gray);       // under the change
        c->rect(0, 900, 640, 1000, colors::silver);  // far from it
    }
    before.text(100, 100, "1", TextStyle{});
    after.text(100, 100, "2", TextStyle{});
    const FrameLook look{0, 0, 640, 1137, nullptr, colors::black};
    FrameDamage damage(metrics);
    damage.compare(look, {{&before.ops(), 0, 0}}, nullptr, 1);
    damage.compare(look, {{&after.ops(), 0, 0}}, nullptr, 1);
    ASSERT_FALSE(damage.full());
    EXPECT_TRUE(damage.touches(0, 0));
    EXPECT_FALSE(damage.touches(0, 1));
    EXPECT_TRUE(damage.touches(0, 2));
}

// Each op's box is there to be asked for, a whole frame's too (whose boxes nothing measured),
// in view coordinates whatever the layer's own view origin; an op that is not there has none.
TEST(FrameDamageGround, EachOpOfTheFrameHasItsViewBox) {
    FixedTextMetrics metrics;
    Canvas app(metrics), layer(metrics);
    app.rect(0, 0, 640, 200, colors::gray);
    app.rect(0, 1100, 640, 1150, colors::silver);  // beyond the view's bottom: kept whole
    layer.rect(700, 50, 740, 90, colors::gray);   // a layer seen from room x 640
    const FrameLook look{0, 0, 640, 1137, nullptr, colors::black};
    FrameDamage damage(metrics);
    damage.compare(look, {{&app.ops(), 0, 0}, {&layer.ops(), 640, 0}}, nullptr, 1);
    ASSERT_TRUE(damage.full());
    const ViewRect top = damage.box(0, 0), low = damage.box(0, 1), side = damage.box(1, 0);
    EXPECT_TRUE(top.l <= 0 && top.t <= 0 && top.r >= 640 && top.b >= 200 && top.b < 210);
    EXPECT_TRUE(low.t <= 1100 && low.b >= 1150);
    EXPECT_TRUE(side.l <= 60 && side.l > 50 && side.r >= 100 && side.r < 110);
    EXPECT_TRUE(damage.box(0, 2).empty());
    EXPECT_TRUE(damage.box(2, 0).empty());
}

}  // namespace
}  // namespace quillo::platform
