#include "platform/turn_pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillo::platform {
namespace {

constexpr int kTile = 32;  // a tile of source rows and columns that stays in cache while turned

// Where the source pixel (px, py) lands for each quarter turn, with the corner at (x0, y0):
//   0: (x0 + px, y0 + py)          90: (x0 + py, y0 - 1 - px)
// 180: (x0 - 1 - px, y0 - 1 - py) 270: (x0 - 1 - py, y0 + px)
template <int Quarter>
void quarter_turn(const Pixels& src, Pixels& dst, int x0, int y0) {
    const std::uint32_t* s = src.argb.data();
    std::uint32_t* d = dst.argb.data();
    const int sw = src.w, sh = src.h, dw = dst.w, dh = dst.h;
    auto place = [&](int px, int py, int& X, int& Y) {
        if constexpr (Quarter == 0) X = x0 + px, Y = y0 + py;
        else if constexpr (Quarter == 1) X = x0 + py, Y = y0 - 1 - px;
        else if constexpr (Quarter == 2) X = x0 - 1 - px, Y = y0 - 1 - py;
        else X = x0 - 1 - py, Y = y0 + px;
    };
    for (int ty = 0; ty < sh; ty += kTile) {
        const int ty_end = std::min(ty + kTile, sh);
        for (int tx = 0; tx < sw; tx += kTile) {
            const int tx_end = std::min(tx + kTile, sw);
            // Whether the whole tile lands inside: then no pixel needs a bounds check.
            int ax, ay, bx, by;
            place(tx, ty, ax, ay);
            place(tx_end - 1, ty_end - 1, bx, by);
            const bool inside = std::min(ax, bx) >= 0 && std::min(ay, by) >= 0 && std::max(ax, bx) < dw &&
                                std::max(ay, by) < dh;
            for (int py = ty; py < ty_end; ++py) {
                const std::uint32_t* row = s + static_cast<std::size_t>(py) * sw;
                for (int px = tx; px < tx_end; ++px) {
                    int X, Y;
                    place(px, py, X, Y);
                    if (!inside && (X < 0 || Y < 0 || X >= dw || Y >= dh)) continue;
                    d[static_cast<std::size_t>(Y) * dw + X] = row[px];
                }
            }
        }
    }
}

void any_turn(const Pixels& src, Pixels& dst, double x0, double y0, double angle) {
    const double r = angle * std::numbers::pi / 180;
    const double c = std::cos(r), s = std::sin(r);
    // The turned picture's corners bound the pixels to visit.
    double lo_x = x0, hi_x = x0, lo_y = y0, hi_y = y0;
    for (auto [u, v] : {std::pair{double(src.w), 0.0}, {0.0, double(src.h)}, {double(src.w), double(src.h)}}) {
        const double X = x0 + u * c + v * s, Y = y0 - u * s + v * c;
        lo_x = std::min(lo_x, X), hi_x = std::max(hi_x, X), lo_y = std::min(lo_y, Y), hi_y = std::max(hi_y, Y);
    }
    const int x_begin = std::max(0, int(std::floor(lo_x))), x_end = std::min(dst.w, int(std::ceil(hi_x)));
    const int y_begin = std::max(0, int(std::floor(lo_y))), y_end = std::min(dst.h, int(std::ceil(hi_y)));
    for (int Y = y_begin; Y < y_end; ++Y)
        for (int X = x_begin; X < x_end; ++X) {
            const double a = X + 0.5 - x0, b = Y + 0.5 - y0;
            const double u = a * c - b * s, v = a * s + b * c;
            if (u < 0 || v < 0 || u >= src.w || v >= src.h) continue;
            dst.argb[static_cast<std::size_t>(Y) * dst.w + X] = src.at(int(u), int(v));
        }
}

}  // namespace

void draw_turned(const Pixels& src, Pixels& dst, double x, double y, double angle) {
    if (!src.has_pixels() || !dst.has_pixels()) return;
    const double turned = std::fmod(std::fmod(angle, 360) + 360, 360);
    const double quarter = std::round(turned / 90);
    if (std::abs(turned - quarter * 90) < 1e-9 && x == std::floor(x) && y == std::floor(y) &&
        std::abs(x) < 1e9 && std::abs(y) < 1e9) {
        const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        switch (static_cast<int>(quarter) % 4) {
            case 0: quarter_turn<0>(src, dst, x0, y0); break;
            case 1: quarter_turn<1>(src, dst, x0, y0); break;
            case 2: quarter_turn<2>(src, dst, x0, y0); break;
            default: quarter_turn<3>(src, dst, x0, y0); break;
        }
        return;
    }
    any_turn(src, dst, x, y, angle);
}

}  // namespace quillo::platform
