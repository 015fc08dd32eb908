#include "platform/common/turn_pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillo::platform {
namespace {

// Tiles of source pixels that stay in cache while turned (measured on 12-megapixel photos).
constexpr int kTile = 256;

// One 4 x 4 block turned a quarter (Dir 1: counter-clockwise, -1: clockwise): `in` is its
// top-left source pixel, `out` where that pixel lands; source column k lands on the
// destination row `out + k * step_px`, running along it in the direction Dir.
template <int Dir>
inline void turn_block(const std::uint32_t* in, std::ptrdiff_t sw, std::uint32_t* out, std::ptrdiff_t step_px) {
#if defined(__SSE2__)
    const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + sw));
    const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * sw));
    const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * sw));
    const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
    const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
    __m128i c0 = _mm_unpacklo_epi64(t0, t1), c1 = _mm_unpackhi_epi64(t0, t1);
    __m128i c2 = _mm_unpacklo_epi64(t2, t3), c3 = _mm_unpackhi_epi64(t2, t3);
    if constexpr (Dir == -1) {
        out -= 3;
        c0 = _mm_shuffle_epi32(c0, _MM_SHUFFLE(0, 1, 2, 3));
        c1 = _mm_shuffle_epi32(c1, _MM_SHUFFLE(0, 1, 2, 3));
        c2 = _mm_shuffle_epi32(c2, _MM_SHUFFLE(0, 1, 2, 3));
        c3 = _mm_shuffle_epi32(c3, _MM_SHUFFLE(0, 1, 2, 3));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), c0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + step_px), c1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * step_px), c2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * step_px), c3);
#else
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 4; ++r) out[k * step_px + r * Dir] = in[r * sw + k];
#endif
}

// A quarter turn either way of a picture that lands wholly inside the destination: the pixel
// (px, py) goes to origin + px * step_px + py * Dir.
template <int Dir>
void sideways(const std::uint32_t* s, int sw, int sh, std::ptrdiff_t stride, std::uint32_t* origin, std::ptrdiff_t step_px) {
    const int sw4 = sw & ~3, sh4 = sh & ~3;
    for (int ty = 0; ty < sh4; ty += kTile) {
        const int ty_end = std::min(ty + kTile, sh4);
        for (int tx = 0; tx < sw4; tx += kTile) {
            const int tx_end = std::min(tx + kTile, sw4);
            // Blocks of one source row band side by side land on one destination column band;
            // taking the bands in the order Dir gives writes that run forward along each row.
            for (int i = 0; i < ty_end - ty; i += 4) {
                const int by = Dir == 1 ? ty + i : ty_end - 4 - i;
                for (int bx = tx; bx < tx_end; bx += 4)
                    turn_block<Dir>(s + by * stride + bx, stride, origin + bx * step_px + static_cast<std::ptrdiff_t>(by) * Dir,
                                    step_px);
            }
        }
    }
    // The last rows and columns that make no whole block.
    auto put = [&](int px, int py) { origin[px * step_px + static_cast<std::ptrdiff_t>(py) * Dir] = s[py * stride + px]; };
    for (int py = sh4; py < sh; ++py)
        for (int px = 0; px < sw; ++px) put(px, py);
    for (int py = 0; py < sh4; ++py)
        for (int px = sw4; px < sw; ++px) put(px, py);
}

// Where the source pixel (px, py) lands for each quarter turn, with the corner at (x0, y0):
//   0: (x0 + px, y0 + py)          90: (x0 + py, y0 - 1 - px)
// 180: (x0 - 1 - px, y0 - 1 - py) 270: (x0 - 1 - py, y0 + px)
struct Landing {
    int x, y;
};
Landing land(int quarter, int x0, int y0, int px, int py) {
    switch (quarter) {
        case 0: return {x0 + px, y0 + py};
        case 1: return {x0 + py, y0 - 1 - px};
        case 2: return {x0 - 1 - px, y0 - 1 - py};
        default: return {x0 - 1 - py, y0 + px};
    }
}

void quarter_turn(const PixelsView& src, const PixelsTarget& dst, int x0, int y0, int quarter) {
    const int sw = src.w, sh = src.h, dw = dst.w, dh = dst.h;
    const Landing a = land(quarter, x0, y0, 0, 0), b = land(quarter, x0, y0, sw - 1, sh - 1);
    const bool inside = std::min(a.x, b.x) >= 0 && std::min(a.y, b.y) >= 0 && std::max(a.x, b.x) < dw &&
                        std::max(a.y, b.y) < dh;
    if (!inside) {
        // Partly outside: pixel by pixel, each checked (never the photo holder's case).
        for (int py = 0; py < sh; ++py)
            for (int px = 0; px < sw; ++px) {
                const Landing l = land(quarter, x0, y0, px, py);
                if (l.x >= 0 && l.y >= 0 && l.x < dw && l.y < dh) dst.px[l.y * dst.pitch + l.x] = src.px[py * src.pitch + px];
            }
        return;
    }
    // Steps in the destination for one source pixel right and one down.
    const std::ptrdiff_t row = dst.pitch;
    const std::ptrdiff_t step_px = quarter == 0 ? 1 : quarter == 1 ? -row : quarter == 2 ? -1 : row;
    const std::ptrdiff_t step_py = quarter == 0 ? row : quarter == 1 ? 1 : quarter == 2 ? -row : -1;
    std::uint32_t* const origin = dst.px + a.y * row + a.x;
    const std::uint32_t* const s = src.px;
    if (quarter == 1) {
        sideways<1>(s, sw, sh, src.pitch, origin, step_px);
    } else if (quarter == 3) {
        sideways<-1>(s, sw, sh, src.pitch, origin, step_px);
    } else {
        // Upright or upside down: row by row, each row read and written in one run.
        for (int py = 0; py < sh; ++py) {
            const std::uint32_t* in = s + py * src.pitch;
            std::uint32_t* out = origin + py * step_py;
            for (int px = 0; px < sw; ++px, out += step_px) *out = in[px];
        }
    }
}

void any_turn(const PixelsView& src, const PixelsTarget& dst, double x0, double y0, double angle) {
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
            dst.px[Y * dst.pitch + X] = src.px[int(v) * src.pitch + int(u)];
        }
}

}  // namespace

bool is_quarter_turn(double x, double y, double angle) {
    const double turned = std::fmod(std::fmod(angle, 360) + 360, 360);
    return std::abs(turned - std::round(turned / 90) * 90) < 1e-9 && x == std::floor(x) && y == std::floor(y) &&
           std::abs(x) < 1e9 && std::abs(y) < 1e9;
}

void draw_turned(const Pixels& src, Pixels& dst, double x, double y, double angle) {
    if (!src.has_pixels() || !dst.has_pixels()) return;
    draw_turned(PixelsView{src.argb.data(), src.w, src.h, src.w}, PixelsTarget{dst.argb.data(), dst.w, dst.h, dst.w}, x, y, angle);
}

void draw_turned(const PixelsView& src, const PixelsTarget& dst, double x, double y, double angle) {
    if (!src.px || !dst.px || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    if (is_quarter_turn(x, y, angle)) {
        const double turned = std::fmod(std::fmod(angle, 360) + 360, 360);
        quarter_turn(src, dst, static_cast<int>(x), static_cast<int>(y), static_cast<int>(std::round(turned / 90)) % 4);
        return;
    }
    any_turn(src, dst, x, y, angle);
}

}  // namespace quillo::platform
