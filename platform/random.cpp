/*
 * Each draw advances state_ by a fixed step and scrambles the result, so draws must keep their
 * order for a seed to repeat its sequence.
 */
#include "platform/random.h"

namespace quillo::platform {

std::uint64_t Random::next() {
    // splitmix64: tiny, fast and well spread.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int64_t Random::irandom(std::int64_t n) {
    // Returns without drawing, so the sequence does not move on.
    if (n <= 0) return 0;
    return static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(n + 1));
}

double Random::random(double x) {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0) * x;
}

}  // namespace quillo::platform
