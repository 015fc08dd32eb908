// Downloaded pictures are decoded on the decoder's own thread, and one whose header gives a side
// over the limit is refused without being decoded.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/sdl/picture_decoder.h"
#include "platform/png_bytes.h"

namespace quillo::platform::sdl {
namespace {

using test::claiming;
using test::encoded_png;

TEST(PictureDecoderTest, DecodesWithinTheLimitAndRefusesBeyondIt) {
    struct Case {
        const char* what;
        std::string bytes;
        long max_side;
        int w, h;  // 0: refused
    } cases[] = {
        {"a banner", encoded_png(320, 50), PictureDecoder::kMaxSide, 320, 50},
        {"exactly the limit", encoded_png(8, 3), 8, 8, 3},
        {"one pixel over the limit", encoded_png(9, 3), 8, 0, 0},
        {"16000 x 16000 in its header", claiming(encoded_png(4, 4), 16000, 16000), PictureDecoder::kMaxSide, 0, 0},
        {"a header rewritten within the limit still decodes", claiming(encoded_png(4, 4), 4, 4), 8, 4, 4},
        {"no picture", "hello there", PictureDecoder::kMaxSide, 0, 0},
        {"a PNG header and nothing after", encoded_png(4, 4).substr(0, 40), PictureDecoder::kMaxSide, 0, 0},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = decode_bounded(c.bytes, c.max_side);
        if (c.w == 0) {
            EXPECT_EQ(s, nullptr) << c.what;
        } else {
            ASSERT_NE(s, nullptr) << c.what;
            EXPECT_EQ(s->w, c.w) << c.what;
            EXPECT_EQ(s->h, c.h) << c.what;
            EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888) << c.what;
        }
        SDL_FreeSurface(s);
    }
}

TEST(PictureDecoderTest, ResultsComeBackLaterTaggedWithTheirHandles) {
    PictureDecoder decoder;
    decoder.decode(5, encoded_png(3, 2));
    decoder.decode(6, claiming(encoded_png(3, 2), 16000, 16000));
    EXPECT_EQ(decoder.in_flight(), 2u);
    std::vector<PictureDecoder::Decoded> got;
    for (int i = 0; i < 2000 && got.size() < 2; ++i) {
        decoder.take(got);
        if (got.size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(decoder.in_flight(), 0u);
    EXPECT_EQ(got[0].id, 5);
    ASSERT_NE(got[0].surface, nullptr);
    EXPECT_EQ(got[0].surface->w, 3);
    EXPECT_EQ(got[1].id, 6);
    EXPECT_EQ(got[1].surface, nullptr);
    SDL_FreeSurface(got[0].surface);
    // Pictures never taken go with the decoder.
    decoder.decode(7, encoded_png(3, 2));
}

}  // namespace
}  // namespace quillo::platform::sdl
