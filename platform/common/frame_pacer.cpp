#include "platform/common/frame_pacer.h"

#include <algorithm>

namespace quillo::platform::common {

void FramePacer::ran(bool painted) {
    if (!painted) {
        painted_last_ = false;
        if (++quiet_turns_ >= kQuietTurnsToStill) still_ = true;
        return;
    }
    quiet_turns_ = 0;
    // One change while still is drawn and the loop stays still; a second in a row is motion.
    if (!still_ || painted_last_) still_ = false;
    painted_last_ = true;
}

void FramePacer::woken() {
    still_ = false;
    quiet_turns_ = 0;
    painted_last_ = false;
}

double FramePacer::sleep_ms(double until_next_frame_ms) const {
    const double frame = std::max(0.0, until_next_frame_ms);
    return still_ ? std::max(frame, kStillWakeMs) : frame;
}

}  // namespace quillo::platform::common
