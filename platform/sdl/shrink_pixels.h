// A picture made smaller by averaging each block of pixels it covers (a box filter), so a large
// download is held at the size it is drawn at and still looks smooth. Plain logic on ARGB words.
#pragma once

#include <cstdint>

namespace quillo::platform::sdl {

// Writes the `dst` picture (dw x dh, no wider or taller than the source: common::fitted_size) from
// `src` (sw x sh); pitches count pixels. Each channel of a target pixel is the mean of the source
// block it covers.
void shrink_pixels(const std::uint32_t* src, int sw, int sh, int src_pitch, std::uint32_t* dst, int dw, int dh,
                   int dst_pitch);

}  // namespace quillo::platform::sdl
