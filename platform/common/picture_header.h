// What a picture file says about itself before it is decoded: its format and its size, read
// from the first bytes (PNG's IHDR, JPEG's frame header, GIF's screen and first image, BMP's
// info header). Plain logic: the survey of a picture (picture_survey.h) starts from it.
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

// The header of an encoded picture; nullopt when the bytes are none of these formats, are cut
// short before the size, or give no size (0 or negative).
std::optional<PictureHeader> read_picture_header(std::string_view bytes);

}  // namespace quillo::platform::common
