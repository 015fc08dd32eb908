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
    // The bytes to decode: the file itself, or for a GIF only its first image and the trailer
    // (the decoder then never reaches a later frame, whatever size it claims).
    std::string decodable;
};

// The survey of `bytes`; nullopt when the file is none of the known formats, gives no size, or
// its structure does not hold together (a PNG chunk that runs past the end or no end chunk, a
// JPEG segment that runs past the end, a second frame header, a component count the decoder
// cannot turn into colour).
std::optional<PictureSurvey> survey_picture(std::string_view bytes);

}  // namespace quillo::platform::common
