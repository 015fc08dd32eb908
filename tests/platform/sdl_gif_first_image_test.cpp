// The first image of a GIF, decoded by the window itself: its colours, its transparent colour,
// the LZW codes growing a bit wider, interlaced rows, and data that breaks off.
#include <gtest/gtest.h>

#include "support/picture_bytes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/gif_first_image.h"

namespace quillo::platform::sdl {
namespace {

using testing::le16;

// Codes of (value, width) packed as GIF packs them, lowest bit first, in one sub-block.
std::string codes(const std::vector<std::pair<int, int>>& list) {
    std::string out;
    unsigned acc = 0;
    int n = 0;
    for (auto [value, width] : list) {
        acc |= static_cast<unsigned>(value) << n;
        n += width;
        while (n >= 8) out += static_cast<char>(acc & 0xFF), acc >>= 8, n -= 8;
    }
    if (n > 0) out += static_cast<char>(acc);
    return std::string(1, static_cast<char>(out.size())) + out + std::string(1, '\0');
}

// Four colours: red, green, blue, white.
const std::string kTable("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12);

std::string gif(int w, int h, const std::string& data, char flags = 0, const std::string& before = "") {
    return "GIF89a" + le16(static_cast<unsigned>(w)) + le16(static_cast<unsigned>(h)) + std::string("\x81\0\0", 3) + kTable + before +
           "\x2C" + le16(0) + le16(0) + le16(static_cast<unsigned>(w)) + le16(static_cast<unsigned>(h)) + flags + "\x02" +
           data + ";";
}

constexpr std::uint32_t R = 0xFFFF0000u, G = 0xFF00FF00u, B = 0xFF0000FFu, W = 0xFFFFFFFFu;

TEST(GifFirstImage, DecodesColoursCodesRowsAndBreaks) {
    // clear, 0, 1, 2 at three bits; the table reaches 8 codes, so 3 and the end take four.
    const std::string four = codes({{4, 3}, {0, 3}, {1, 3}, {2, 3}, {3, 4}, {5, 4}});
    const std::string transparent_green("\x21\xF9\x04\x01\0\0\x01\0", 8);
    const struct {
        const char* what;
        std::string bytes;
        int w, h;
        std::vector<std::uint32_t> argb;
    } cases[] = {
        {"four colours in a row", gif(4, 1, four), 4, 1, {R, G, B, W}},
        {"a transparent colour", gif(4, 1, four, 0, transparent_green), 4, 1, {R, 0, B, W}},
        {"four rows, interlaced: 0, then 2, then 1 and 3", gif(1, 4, four, 0x40), 1, 4, {R, B, G, W}},
        {"a code made from the one before it", gif(3, 1, codes({{4, 3}, {1, 3}, {6, 3}, {5, 3}})), 3, 1, {G, G, G}},
        {"data that breaks off", gif(4, 1, codes({{4, 3}, {0, 3}, {7, 3}})), 4, 1, {R, 0, 0, 0}},
        {"data that ends early", gif(4, 1, codes({{4, 3}, {3, 3}, {5, 3}})), 4, 1, {W, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto got = gif_first_image(c.bytes, 1000);
        ASSERT_TRUE(got) << c.what;
        EXPECT_EQ(got->w, c.w) << c.what;
        EXPECT_EQ(got->h, c.h) << c.what;
        EXPECT_EQ(got->argb, c.argb) << c.what;
    }
}

TEST(GifFirstImage, RefusesWhatCannotBeRead) {
    const std::string four = codes({{4, 3}, {0, 3}, {1, 3}, {2, 3}, {3, 4}, {5, 4}});
    EXPECT_FALSE(gif_first_image(gif(4, 1, four), 3)) << "more pixels than the bound";
    EXPECT_FALSE(gif_first_image(gif(0, 1, four), 1000)) << "no width";
    EXPECT_FALSE(gif_first_image("GIF89a" + le16(1) + le16(1) + std::string(3, '\0') + ";", 1000)) << "no image";
    EXPECT_FALSE(gif_first_image("not a gif at all", 1000));
}

}  // namespace
}  // namespace quillo::platform::sdl
