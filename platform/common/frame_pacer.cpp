#include "platform/common/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "platform/common/backend_core.h"
#include "platform/hosted_app.h"

namespace quillo::platform::common {

FramePacer::FramePacer(int frame_rate) : period_ms_(1000.0 / std::max(1, frame_rate)) {}

FrameSleep FramePacer::plan(int frames_due, double until_next_frame_ms, bool platform_busy) const {
    const double next = std::max(0.0, until_next_frame_ms);
    int frames = std::clamp(frames_due, 1, kLongestSleepFrames);
    // A platform that cannot wake the loop is looked at every kPollMs, in whole frames.
    if (platform_busy && frames > 1)
        frames = std::clamp(1 + static_cast<int>(std::floor((kPollMs - next) / period_ms_ + 1e-9)), 1, frames);
    return {next + (frames - 1) * period_ms_, frames};
}

void FramePacer::run_frame(HostedApp& app, BackendCore& platform, int frames_left, bool shown) const {
    platform.set_frame_lag((frames_left - 1) * period_ms_);
    if (shown) app.frame();
    else app.frame_unseen();
}

FrameSleep FramePacer::plan(int frames_due, double until_next_frame_ms, const BackendCore& platform) const {
    return plan(platform.events_queued() ? 1 : frames_due, until_next_frame_ms, platform.work_pending());
}

}  // namespace quillo::platform::common
