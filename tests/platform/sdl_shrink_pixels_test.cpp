// A large download is shrunk to the size it is drawn at, each target pixel the mean of the block
// it covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/shrink_pixels.h"

namespace quillo::platform::sdl {
namespace {

TEST(ShrinkPixels, EachPixelIsTheMeanOfItsBlock) {
    // 4 x 2 into 2 x 1: the left block is black and white, the right one red twice.
    const std::vector<std::uint32_t> src = {0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0xFFFF0000u,
                                            0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0xFFFF0000u};
    std::vector<std::uint32_t> dst(2);
    shrink_pixels(src.data(), 4, 2, 4, dst.data(), 2, 1, 2);
    EXPECT_EQ(dst[0], 0xFF808080u);
    EXPECT_EQ(dst[1], 0xFFFF0000u);
}

}  // namespace
}  // namespace quillo::platform::sdl
