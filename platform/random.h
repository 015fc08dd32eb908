// The app's random numbers: a small generator of its own, so a seed gives the same sequence
// on every standard library (the scenario runner's output must not depend on one).
#pragma once

#include <cstdint>

namespace quillo::platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed) { state_ = seed ? seed : 0x9E3779B97F4A7C15ull; }
    // A whole number from 0 to n inclusive (n >= 0).
    std::int64_t irandom(std::int64_t n);
    // A real from 0 up to (not including) x.
    double random(double x);

private:
    std::uint64_t next();
    std::uint64_t state_ = 1;
};

}  // namespace quillo::platform
