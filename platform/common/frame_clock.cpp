#include "platform/common/frame_clock.h"

#include <algorithm>

namespace quillo::platform::common {

FrameClock::FrameClock(int frame_rate, int max_catch_up)
    : period_ms_(1000.0 / std::max(1, frame_rate)), max_catch_up_(std::max(1, max_catch_up)) {}

int FrameClock::advance(double elapsed_ms, int slept_frames) {
    carried_ms_ += std::max(0.0, elapsed_ms);
    int frames = static_cast<int>(carried_ms_ / period_ms_);
    carried_ms_ -= frames * period_ms_;
    frames = std::min(frames, std::max(max_catch_up_, slept_frames));
    return frames;
}

}  // namespace quillo::platform::common
