// The one way the window turns outside picture bytes (downloads, photos) into surfaces, with hard
// bounds: the whole file is surveyed first (every image sized, a JPEG's scans counted) and refused
// beyond the limits before anything is allocated; the decoder reads through a bounded reader that
// fails at the end of the data and once the decode's time is up or it is called off.
// PictureDecoder runs downloads on a worker thread the frame loop never waits for, and its end
// never waits long for a decode under way.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/picture_survey.h"
#include "platform/sdl/shrink_pixels.h"

struct SDL_Surface;

namespace quillo::platform::sdl {

struct PictureLimits {
    long max_side;              // in either direction
    std::int64_t max_pixels;    // width times height, of every image in the file
    int max_scans;              // a progressive JPEG's passes over the picture
    int max_ms;                 // a decode that takes longer is given up
    PixelSize fit{0, 0};        // when set, a larger picture is shrunk to fit within it
};

// Downloads: big enough for any banner (a 4096 x 4096 picture holds 64 MiB of pixels), kept at
// most the size of the view they are drawn in.
PictureLimits download_limits();
// Photos: any phone camera's (up to about 50 megapixels, in either orientation), kept whole.
PictureLimits photo_limits();
// Whether a surveyed picture keeps within the limits (every image's size, the scans).
bool within_limits(const PictureSurvey& survey, const PictureLimits& limits);

// The largest photo file read from disk.
inline constexpr std::size_t kMaxPhotoFileBytes = std::size_t{256} << 20;

// The picture in `bytes` as an ARGB8888 surface (the caller frees it); nullptr when it is no
// picture of a known format, breaks a limit, runs out of time, is called off, or does not decode.
// Safe on any thread.
SDL_Surface* decode_bounded(std::string_view bytes, const PictureLimits& limits,
                            const std::atomic<bool>* called_off = nullptr);

class PictureDecoder {
public:
    // How a picture is decoded: decode_bounded, unless a test holds a decode under way itself.
    using Decode = std::function<SDL_Surface*(std::string_view, const PictureLimits&, const std::atomic<bool>*)>;
    explicit PictureDecoder(PictureLimits limits = download_limits(), Decode decode = decode_bounded);
    // Calls off a decode under way and waits for it briefly; a decode that still runs then is
    // left to end by itself. Pictures not yet taken are freed.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    struct Decoded {
        platform::Handle id = platform::kNoHandle;
        SDL_Surface* surface = nullptr;  // ARGB8888, owned by the taker; nullptr when refused or broken
    };

    void decode(platform::Handle id, std::string bytes);
    // The pictures finished since the last call (never blocks).
    void take(std::vector<Decoded>& out);
    // Pictures handed in and not yet taken out.
    std::size_t in_flight() const;

    // How long the end waits for a decode under way.
    static constexpr int kEndWaitMs = 300;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace quillo::platform::sdl
