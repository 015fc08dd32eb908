#include "platform/sdl/shrink_pixels.h"

#include <algorithm>
#include <vector>

namespace quillo::platform::sdl {

void shrink_pixels(const std::uint32_t* src, int sw, int sh, int src_pitch, std::uint32_t* dst, int dw, int dh,
                   int dst_pitch) {
    // Column blocks are the same for every row: worked out once.
    std::vector<int> x0(static_cast<std::size_t>(dw) + 1);
    // Column x covers x0[x] up to x0[x + 1], so the extra entry closes the last block: 10 columns
    // onto 4 give the edges 0, 2, 5, 7, 10.
    for (int x = 0; x <= dw; ++x) x0[static_cast<std::size_t>(x)] = static_cast<int>(static_cast<std::int64_t>(x) * sw / dw);
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(dw) * 4);
    for (int y = 0; y < dh; ++y) {
        const int ya = static_cast<int>(static_cast<std::int64_t>(y) * sh / dh);
        // At least one row per block, so the divisor n below cannot be 0.
        const int yb = std::max(ya + 1, static_cast<int>(static_cast<std::int64_t>(y + 1) * sh / dh));
        std::fill(sums.begin(), sums.end(), 0);
        for (int sy = ya; sy < yb; ++sy) {
            const std::uint32_t* row = src + static_cast<std::ptrdiff_t>(sy) * src_pitch;
            for (int x = 0; x < dw; ++x) {
                const int xb = std::max(x0[static_cast<std::size_t>(x)] + 1, x0[static_cast<std::size_t>(x) + 1]);
                std::uint64_t* s = &sums[static_cast<std::size_t>(x) * 4];
                for (int sx = x0[static_cast<std::size_t>(x)]; sx < xb; ++sx) {
                    const std::uint32_t p = row[sx];
                    s[0] += p >> 24, s[1] += (p >> 16) & 0xFF, s[2] += (p >> 8) & 0xFF, s[3] += p & 0xFF;
                }
            }
        }
        std::uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dst_pitch;
        for (int x = 0; x < dw; ++x) {
            const int xb = std::max(x0[static_cast<std::size_t>(x)] + 1, x0[static_cast<std::size_t>(x) + 1]);
            const std::uint64_t n = static_cast<std::uint64_t>(xb - x0[static_cast<std::size_t>(x)]) * (yb - ya);
            const std::uint64_t* s = &sums[static_cast<std::size_t>(x) * 4];
            // Adding n / 2 rounds to the nearest value: a sum of 7 over 4 pixels gives 9 / 4 = 2,
            // not 1.
            auto mean = [&](int c) { return static_cast<std::uint32_t>((s[c] + n / 2) / n); };
            out[x] = mean(0) << 24 | mean(1) << 16 | mean(2) << 8 | mean(3);
        }
    }
}

}  // namespace quillo::platform::sdl
