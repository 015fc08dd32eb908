// Turned drawing against the rule it must keep: for every quarter turn, every source pixel
// lands where the turn about the corner puts it, on sizes that leave rows and columns over
// from the 4 x 4 blocks, and what falls outside the destination is cut off.
#include "platform/common/turn_pixels.h"

#include <gtest/gtest.h>

namespace quillo::platform {
namespace {

Pixels numbered(int w, int h) {
    Pixels p;
    p.w = w, p.h = h;
    for (int i = 0; i < w * h; ++i) p.argb.push_back(static_cast<std::uint32_t>(i + 1));
    return p;
}
Pixels cleared(int w, int h) {
    Pixels p;
    p.w = w, p.h = h;
    p.argb.assign(static_cast<std::size_t>(w) * h, 0u);
    return p;
}

struct Quarter {
    double angle;
    int x, y;  // the corner, for a destination that holds the turned picture exactly
    // Where (px, py) of a w x h source lands.
    int (*dx)(int px, int py, int w, int h);
    int (*dy)(int px, int py, int w, int h);
};

TEST(TurnPixels, EveryQuarterTurnPlacesEveryPixel) {
    const Quarter quarters[] = {
        {0, 0, 0, [](int px, int, int, int) { return px; }, [](int, int py, int, int) { return py; }},
        {90, 0, 0, [](int, int py, int, int) { return py; }, [](int px, int, int w, int) { return w - 1 - px; }},
        {180, 0, 0, [](int px, int, int w, int) { return w - 1 - px; }, [](int, int py, int, int h) { return h - 1 - py; }},
        {270, 0, 0, [](int, int py, int, int h) { return h - 1 - py; }, [](int px, int, int, int) { return px; }},
    };
    for (auto [w, h] : {std::pair{9, 7}, {8, 12}, {3, 2}, {1, 5}}) {
        const Pixels src = numbered(w, h);
        for (const Quarter& q : quarters) {
            const bool sideways = q.angle == 90 || q.angle == 270;
            Pixels dst = cleared(sideways ? h : w, sideways ? w : h);
            // The corner that keeps the turned picture inside: (0, w), (w, h) or (h, 0).
            const double x = q.angle == 180 ? w : q.angle == 270 ? h : 0;
            const double y = q.angle == 90 ? w : q.angle == 180 ? h : 0;
            draw_turned(src, dst, x, y, q.angle);
            for (int py = 0; py < h; ++py)
                for (int px = 0; px < w; ++px)
                    ASSERT_EQ(dst.at(q.dx(px, py, w, h), q.dy(px, py, w, h)), src.at(px, py))
                        << w << "x" << h << " turned " << q.angle << " at " << px << "," << py;
        }
    }
}

// Pixels where they lie (a surface's, whose rows may run longer than the picture) turn as a
// picture of their own does, and nothing past a row's end is read or written.
TEST(TurnPixels, PixelsWhereTheyLieTurnAsAPictureDoes) {
    for (auto [w, h] : {std::pair{9, 7}, {3, 2}}) {
        const Pixels src = numbered(w, h);
        for (double angle : {90.0, 270.0}) {
            const double x = angle == 270 ? h : 0, y = angle == 90 ? w : 0;
            Pixels want = cleared(h, w);
            draw_turned(src, want, x, y, angle);
            // The same source with 3 spare pixels after each row, into rows 2 pixels longer.
            std::vector<std::uint32_t> in(static_cast<std::size_t>(w + 3) * h, 0xEEu), out(static_cast<std::size_t>(h + 2) * w, 0xDDu);
            for (int py = 0; py < h; ++py)
                for (int px = 0; px < w; ++px) in[static_cast<std::size_t>(py) * (w + 3) + px] = src.at(px, py);
            draw_turned(PixelsView{in.data(), w, h, w + 3}, PixelsTarget{out.data(), h, w, h + 2}, x, y, angle);
            for (int Y = 0; Y < w; ++Y)
                for (int X = 0; X < h + 2; ++X)
                    ASSERT_EQ(out[static_cast<std::size_t>(Y) * (h + 2) + X], X < h ? want.at(X, Y) : 0xDDu)
                        << w << "x" << h << " turned " << angle << " at " << X << "," << Y;
        }
    }
}

TEST(TurnPixels, WhatFallsOutsideIsCutOff) {
    const Pixels src = numbered(9, 7);
    Pixels dst = cleared(5, 5);
    draw_turned(src, dst, 0, 4, 90);  // the top-left 5 x 5 of the turned 7 x 9
    for (int Y = 0; Y < 5; ++Y)
        for (int X = 0; X < 5; ++X)  // the column px = 3 - Y; nothing lands on the last row
            EXPECT_EQ(dst.at(X, Y), Y < 4 ? src.at(3 - Y, X) : 0u) << X << "," << Y;
}

TEST(TurnPixels, OtherAnglesSampleTheNearestPixel) {
    Pixels src = cleared(4, 4);
    src.argb.assign(16, 7u);
    Pixels dst = cleared(12, 12);
    draw_turned(src, dst, 6, 6, 45);
    EXPECT_EQ(dst.at(8, 6), 7u) << "right of the corner lies between the turned square's sides";
    EXPECT_EQ(dst.at(4, 6), 0u) << "left of the corner lies outside it";
}

}  // namespace
}  // namespace quillo::platform
