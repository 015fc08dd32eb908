// The one way the window turns outside picture bytes (downloads, photos) into surfaces, with hard
// bounds: the whole file is surveyed first (every image sized, a JPEG's scans counted) and refused
// beyond the limits before anything is allocated (common::plan_picture); the decoder reads
// through a bounded reader that fails at the end of the data and once the decode's time is up or
// it is called off. PictureDecoder runs downloads and photos on a worker thread the frame loop
// never waits for, and its end never waits long for a decode under way.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/common/picture_limits.h"

struct SDL_Surface;

namespace quillo::platform::sdl {

using common::PictureLimits;

// The largest photo file read from disk.
inline constexpr std::size_t kMaxPhotoFileBytes = std::size_t{256} << 20;

// The picture in `bytes` as an ARGB8888 surface (the caller frees it), kept within the limits'
// fit; nullptr when it is no picture of a known format, breaks a limit, runs out of time, is
// called off, or does not decode. `too_large`, when given, says whether it was refused for its
// size (common::PicturePlan). Safe on any thread.
SDL_Surface* decode_bounded(std::string_view bytes, const PictureLimits& limits,
                            const std::atomic<bool>* called_off = nullptr, bool* too_large = nullptr);

class PictureDecoder {
public:
    // How a picture is decoded: decode_bounded, unless a test holds a decode under way itself.
    using Decode =
        std::function<SDL_Surface*(std::string_view, const PictureLimits&, const std::atomic<bool>*, bool*)>;
    explicit PictureDecoder(PictureLimits limits = common::download_limits(), Decode decode = decode_bounded);
    // Calls off a decode under way and waits for it briefly; a decode that still runs then is
    // left to end by itself. Pictures not yet taken are freed.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    struct Decoded {
        platform::Handle id = platform::kNoHandle;
        SDL_Surface* surface = nullptr;  // ARGB8888, owned by the taker; nullptr when refused or broken
        bool too_large = false;          // refused for its size
    };

    void decode(platform::Handle id, std::string bytes);
    // The same for a file's bytes, read on the decoder's thread (at most kMaxPhotoFileBytes).
    void decode_file(platform::Handle id, std::string path);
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
