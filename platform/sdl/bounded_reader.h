// The bytes of a picture as SDL_image's decoders read them, bounded: a read past the end of the
// data, after the decode's time is up, or once the decode is called off, gets nothing, and the
// bytes it asked for are set to 0xFF, so a decoder that does not check its reads (libpng) meets
// a chunk length out of range and stops instead of seeing the last chunk again.
#pragma once

#include <atomic>
#include <chrono>
#include <string_view>

struct SDL_RWops;

namespace quillo::platform::sdl {

struct ReadBounds {
    std::chrono::steady_clock::time_point deadline;
    const std::atomic<bool>* called_off = nullptr;  // may be nullptr
};

// What a bounded read saw; the caller owns it and it outlives the RWops.
struct ReadLog {
    bool gave_up = false;  // the time ran out or the decode was called off
};

// A read-only SDL_RWops over `bytes` (not copied: they must outlive it); nullptr when SDL cannot
// make one. Closing it frees it.
SDL_RWops* bounded_reader(std::string_view bytes, const ReadBounds& bounds, ReadLog& log);

}  // namespace quillo::platform::sdl
