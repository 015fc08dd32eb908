#include "engine/timer.h"

#include "engine/instance.h"

namespace quillo::engine {

Timer::Timer(Instance& owner, int slot, std::function<void()> on_fire)
    : owner_(owner), slot_(owner.hold_timer_slot(slot, *this) ? slot : -1), on_fire_(std::move(on_fire)) {}

Timer::~Timer() {
    if (slot_ >= 0) owner_.free_timer_slot(slot_);
}

void Timer::set(int frames) {
    if (slot_ >= 0) owner_.timers_[slot_] = frames > 0 ? frames : kTimerOff;
}

bool Timer::running() const { return frames_left() != kTimerOff; }

int Timer::frames_left() const { return slot_ >= 0 ? owner_.timers_[slot_] : kTimerOff; }

}  // namespace quillo::engine
