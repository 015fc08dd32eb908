// Downloaded pictures decoded off the frame thread: one worker thread checks each picture's size
// from its header, refuses one larger than max_side in either direction (or one whose size
// cannot be read), and decodes the rest into surfaces that the frame loop takes and keeps.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/picture_header.h"

struct SDL_Surface;

namespace quillo::platform::sdl {

class PictureDecoder {
public:
    static constexpr long kMaxSide = kMaxPictureSide;

    explicit PictureDecoder(long max_side = kMaxSide);
    // Stops the worker; pictures not yet taken are freed.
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

private:
    struct Job {
        platform::Handle id;
        std::string bytes;
    };
    void run();

    const long max_side_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Decoded> done_;
    std::size_t in_flight_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

// The picture in `bytes` as an ARGB8888 surface (the caller frees it), decoded as the format its
// header names; nullptr when it is no picture of a known format, its header gives a side larger
// than max_side, or it does not decode. Safe on any thread.
SDL_Surface* decode_bounded(const std::string& bytes, long max_side);

}  // namespace quillo::platform::sdl
