// A picture file walked from end to end before any of it is decoded: the size of every image it
// holds, how many scans a JPEG takes, and the bytes the decoder is to be handed. Plain logic, so a
// file that would make the decoder allocate or work without bound is refused before it starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/common/picture_header.h"

namespace quillo::platform::common {

struct PictureSurvey {
    PictureHeader header;  // width and height: the largest of every image in the file
    int scans = 0;         // JPEG: the scans (each one a pass over the whole picture); else 0
    // For a GIF, the bytes to decode: only its first image and the trailer (the decoder then never
    // reaches a later frame, whatever size it claims). Empty for the other formats, which go on
    // whole: a photo's megabytes are not copied to be handed on.
    std::string gif_first_image;

    // The bytes to decode, of the surveyed `file`.
    std::string_view decodable(std::string_view file) const {
        return gif_first_image.empty() ? file : std::string_view(gif_first_image);
    }
};

// The survey of `bytes`; nullopt when the file is none of the known formats, gives no size, or
// its structure does not hold together (a PNG chunk that runs past the end or no end chunk, a
// JPEG segment that runs past the end, a second frame header, a component count the decoder
// cannot turn into colour).
std::optional<PictureSurvey> survey_picture(std::string_view bytes);

}  // namespace quillo::platform::common
