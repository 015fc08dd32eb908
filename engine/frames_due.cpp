#include "engine/frames_due.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace quillo::engine {
namespace {
constexpr int kLongestLook = 10 * kFrameRate;
}

int frames_until_picture_changes(const Instance& inst) {
    if (inst.image_speed == 0 || !inst.sprite || inst.sprite->frames <= 1) return kNothingDue;
    // The very steps the frame takes, so the frame found is the frame it comes in.
    const double n = inst.sprite->frames;
    const int shown = static_cast<int>(inst.image_index);
    double index = inst.image_index;
    for (int k = 1; k <= kLongestLook; ++k) {
        index = std::fmod(index + inst.image_speed, n);
        if (index < 0) index += n;
        if (static_cast<int>(index) != shown) return k;
    }
    return kLongestLook;
}

int Engine::frames_for_ms(double ms) {
    return std::max(1, static_cast<int>(std::ceil(ms * kFrameRate / 1000.0)));
}

int Engine::frames_until_due() const {
    if (ended_) return kNothingDue;
    if (settling_ > 0 || focus_.release_owed() || any_destroyed_ || !pending_room_.empty()) return 1;
    if (std::any_of(waiting_.begin(), waiting_.end(), [](const WaitingResult& w) { return w.delivery.asker->active(); }))
        return 1;
    int due = kNothingDue;
    for (const auto& p : instances_) {
        const Instance& i = *p;
        if (i.destroyed() || !i.active()) continue;
        for (int left : i.timers()) if (left > 0) due = std::min(due, left);
        due = std::min({due, frames_until_picture_changes(i), i.frames_until_step_changes()});
        if (due <= 1) return 1;
    }
    return due;
}

}  // namespace quillo::engine
