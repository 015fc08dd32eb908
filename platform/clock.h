// Time and chance: the run clock, the local year and the seed "from the clock".
#pragma once

#include <cstdint>

namespace quillo::platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the app started, never going back.
    virtual double now_ms() const = 0;
    virtual int year() const = 0;
    // What "seed from the clock" gives: different from run to run on a real system.
    virtual std::uint64_t clock_seed() const = 0;
    // The host calls it before each frame: a clock that counts frames moves on by one; a clock
    // of real time has nothing to do.
    virtual void frame_begins() {}
};

}  // namespace quillo::platform
