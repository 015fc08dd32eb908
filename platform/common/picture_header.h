// What a picture file says about itself before it is decoded: its format and its size, read
// from the first bytes (PNG's IHDR, JPEG's frame header, GIF's screen and first image, BMP's
// info header). Plain logic: a download's size is checked with it before any pixel is made.
#pragma once

#include <optional>
#include <string_view>

namespace quillo::platform::common {

struct PictureHeader {
    enum class Format { png, jpeg, gif, bmp };
    Format format;
    long width = 0, height = 0;
    // The type name SDL_image's typed loader takes, so it decodes the format read here and no other.
    const char* type_name() const;
};

// The largest side a downloaded picture may have: big enough for any banner, while a
// 4096 x 4096 picture already holds 64 MiB of pixels.
inline constexpr long kMaxPictureSide = 4096;

// The header of an encoded picture; nullopt when the bytes are none of these formats, are cut
// short before the size, or give no size (0 or negative).
std::optional<PictureHeader> read_picture_header(std::string_view bytes);

// Whether the bytes are a picture of a format read here whose header gives no side over max_side:
// the check made before any decoder is handed the bytes.
bool picture_within(std::string_view bytes, long max_side = kMaxPictureSide);

}  // namespace quillo::platform::common
