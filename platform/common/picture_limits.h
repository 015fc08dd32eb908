// The one rule every backend applies to outside picture bytes (downloads, photos) before any
// decoder sees them: the file is surveyed whole (platform/common/picture_survey.h) and refused
// past the limits of its use, and the size it is kept at is worked out. The desktop decodes what
// passes itself; the browser hands it to the page's decoder at that size; the headless backend
// makes its pixels at that size.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/common/picture_survey.h"

namespace quillo::platform::common {

struct PixelSize {
    int w = 0, h = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The size that fits a w x h picture within box_w x box_h, keeping its shape (each side at least
// 1); the picture's own size when it fits already.
PixelSize fitted_size(int w, int h, int box_w, int box_h);

struct PictureLimits {
    long max_side;              // in either direction
    std::int64_t max_pixels;    // width times height, of every image in the file
    int max_scans;              // a progressive JPEG's passes over the picture
    int max_ms;                 // a decode that takes longer is given up
    PixelSize fit{0, 0};        // when set, a larger picture is kept shrunk to fit within it
};

// Downloads: big enough for any banner (a 4096 x 4096 picture holds 64 MiB of pixels), kept at
// most the size of the view they are drawn in.
PictureLimits download_limits();

// The box a photo is kept within: the visual scale stretches a photo over the whole screen, where
// marks are placed on it by eye, and a phone's display shows it at about this many pixels along
// its longer side; its three pictures (as taken and two quarter turns) then hold 30 MiB at most,
// and the page turns them within a frame (tests/web/figures.js --photos).
inline constexpr int kPhotoSide = 1600;
// Photos: up to kMaxPhotoPixels (platform/pictures.h), kept within kPhotoSide x kPhotoSide.
PictureLimits photo_limits();

// Whether a surveyed picture keeps within the limits: its size (every image's), and its scans.
bool within_limits(const PictureSurvey& survey, const PictureLimits& limits);

struct PicturePlan {
    enum class Verdict {
        decode,     // within the limits: decode survey.decodable(), keep it at `kept`
        too_large,  // a picture of a known format that holds more pixels than the limits
        refused,    // no picture of a known format, broken, or of more scans than the limits
    };
    Verdict verdict = Verdict::refused;
    PictureSurvey survey{};
    PixelSize kept{};  // its own size, or shrunk to the limits' fit
};

// What may be done with the bytes of a picture under `limits`.
PicturePlan plan_picture(std::string_view bytes, const PictureLimits& limits);
// The same for a picture already surveyed (or known only by its size: a scripted photo).
PicturePlan plan_surveyed(PictureSurvey survey, const PictureLimits& limits);

}  // namespace quillo::platform::common
