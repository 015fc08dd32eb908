// The size a picture gives in its header, read before any decoding, for each format the window
// decodes; whatever cannot be read gives no size (and so is never decoded).
#include <gtest/gtest.h>

#include "support/picture_bytes.h"

#include <cstdint>
#include <string>

#include "platform/common/picture_header.h"

namespace quillo::platform::common {
namespace {

using testing::be16;
using testing::be32;
using testing::le16;

using Format = PictureHeader::Format;

// Low half first, to match the byte order within le16.
std::string le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }

// The explicit lengths 8 and 5 keep the zero bytes that a plain C string would end at. The 13 is
// the chunk's body: two sizes of 4 bytes and 5 more. Another chunk name gives a file that is well
// formed up to that point but has no size where it is looked for.
std::string png(std::uint32_t w, std::uint32_t h, std::string chunk = "IHDR") {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + chunk + be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5);
}
// A JPEG segment's length counts its own two bytes, hence the 2 added to the body.
std::string segment(int marker, const std::string& body) {
    return std::string{'\xFF', static_cast<char>(marker)} + be16(static_cast<std::uint32_t>(body.size() + 2)) + body;
}
// The height comes before the width in a JPEG frame header, the reverse of the other formats here.
std::string sof(std::uint32_t w, std::uint32_t h) { return std::string("\x08") + be16(h) + be16(w) + "\x03"; }
const std::string kSoi = "\xFF\xD8";
// The top bit of flags announces a global colour table, which the caller must then put at the
// start of rest. With '\x80' it has two colours of 3 bytes, so 6 bytes.
std::string gif_with_screen(std::uint32_t sw, std::uint32_t sh, const std::string& rest, char flags = 0) {
    return "GIF89a" + le16(sw) + le16(sh) + std::string{flags, 0, 0} + rest;
}
std::string image_descriptor(std::uint32_t w, std::uint32_t h) { return "\x2C" + le16(0) + le16(0) + le16(w) + le16(h) + '\0'; }
// Stops after the height, as nothing later is needed for the size. The 54 is the 14-byte file
// header plus an info header of 40. Negative sizes are passed as their unsigned 32-bit pattern.
std::string bmp(std::uint32_t info, std::uint32_t w, std::uint32_t h) {
    return "BM" + le32(0) + le32(0) + le32(54) + le32(info) + le32(w) + le32(h);
}

// The format and the sizes are compared only for a readable case; in the others they are fillers.
struct HeaderCase {
    const char* what;
    std::string bytes;
    bool readable;
    Format format;
    long w, h;
};

TEST(PictureHeaderTest, ReadsTheSizeOrNone) {
    // The cuts fall inside the size itself: 22 bytes of PNG end halfway through the height, which
    // starts at byte 20, and 8 bytes of JPEG end after the first byte of the height. A GIF gives
    // its first image's size when that is larger than the screen, so 1 x 1 becomes 20000 x 30000,
    // while a 2 x 2 image on a 4 x 4 screen gives 4 x 4. The lowest BMP height is refused, as its
    // positive value does not fit 32 signed bits.
    const HeaderCase cases[] = {
        {"PNG banner", png(320, 50), true, Format::png, 320, 50},
        {"PNG far too large", png(16000, 16000), true, Format::png, 16000, 16000},
        {"PNG of 2^32 - 1", png(0xFFFFFFFFu, 1), true, Format::png, 0xFFFFFFFFL, 1},
        {"PNG of width 0", png(0, 50), false, Format::png, 0, 0},
        {"PNG cut inside IHDR", png(320, 50).substr(0, 22), false, Format::png, 0, 0},
        {"PNG whose first chunk is not IHDR", png(320, 50, "tEXt"), false, Format::png, 0, 0},
        {"JPEG after an APP0 segment", kSoi + segment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14)) + segment(0xC0, sof(320, 50)),
         true, Format::jpeg, 320, 50},
        {"progressive JPEG after tables and fill bytes",
         kSoi + segment(0xDB, std::string(65, '\1')) + segment(0xC4, std::string(20, '\2')) + "\xFF\xFF" +
             segment(0xC2, sof(16000, 9000)),
         true, Format::jpeg, 16000, 9000},
        {"JPEG whose scan comes before any frame", kSoi + segment(0xDA, "\1\2\3") + segment(0xC0, sof(1, 1)), false,
         Format::jpeg, 0, 0},
        {"JPEG of height 0 (set later by DNL)", kSoi + segment(0xC0, sof(320, 0)), false, Format::jpeg, 0, 0},
        {"JPEG cut inside its frame header", (kSoi + segment(0xC0, sof(320, 50))).substr(0, 8), false, Format::jpeg, 0, 0},
        {"JPEG with a segment running past the end", kSoi + "\xFF\xE1\xFF\xFF", false, Format::jpeg, 0, 0},
        {"GIF of its screen's size", gif_with_screen(320, 50, image_descriptor(320, 50)), true, Format::gif, 320, 50},
        {"GIF whose first image is larger than its screen",
         gif_with_screen(1, 1, std::string("\x21\xF9\x04\0\0\0\0\0", 8) + image_descriptor(20000, 30000)), true, Format::gif, 20000, 30000},
        {"GIF after a global colour table", gif_with_screen(4, 4, std::string(6, '\0') + image_descriptor(2, 2), '\x80'), true,
         Format::gif, 4, 4},
        {"GIF with no image", gif_with_screen(320, 50, ";"), false, Format::gif, 0, 0},
        {"BMP bottom-up", bmp(40, 100, 50), true, Format::bmp, 100, 50},
        {"BMP top-down (negative height)", bmp(40, 100, static_cast<std::uint32_t>(-50)), true, Format::bmp, 100, 50},
        {"BMP of the lowest height", bmp(40, 100, 0x80000000u), false, Format::bmp, 0, 0},
        {"BMP of negative width", bmp(124, static_cast<std::uint32_t>(-1), 5), false, Format::bmp, 0, 0},
        {"OS/2 BMP", "BM" + le32(0) + le32(0) + le32(26) + le32(12) + le16(64) + le16(32), true, Format::bmp, 64, 32},
        {"text", "hello there", false, Format::png, 0, 0},
        {"nothing", "", false, Format::png, 0, 0},
    };
    for (const HeaderCase& c : cases) {
        const auto got = read_picture_header(c.bytes);
        // Fatal on a mismatch, so that the result is not read when there is none.
        ASSERT_EQ(got.has_value(), c.readable) << c.what;
        if (!got) continue;
        EXPECT_EQ(got->format, c.format) << c.what;
        EXPECT_EQ(got->width, c.w) << c.what;
        EXPECT_EQ(got->height, c.h) << c.what;
    }
}

}  // namespace
}  // namespace quillo::platform::common
