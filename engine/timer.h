// A countdown an object keeps for one purpose, declared as a named member of its kind together
// with what it does when it runs out:
//
//     engine::Timer tare_timer{*this, 0, [this] { end_tare(); }};
//     void tare() { tare_timer.set(engine::seconds_to_frames(3)); }
//
// It counts frames in one of its owner's numbered slots (Instance::timers(), which the scenario
// runner shows slot by slot), so each timer names its slot once, where it is declared. Set to n
// frames, it fires n frames later, once, in the frame's timer phase (engine.h).
#pragma once

#include <functional>

namespace quillo::engine {

class Instance;

class Timer {
public:
    // A slot outside the owner's slots, or one that another of its timers holds, is reported as
    // a fault; such a timer never runs. An empty on_fire makes a plain countdown.
    Timer(Instance& owner, int slot, std::function<void()> on_fire);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Fires `frames` frames from now (from the start again if it is running); 0 or less stops it.
    void set(int frames);
    void stop() { set(0); }
    bool running() const;
    int frames_left() const;  // kTimerOff when not running

private:
    friend class Engine;
    void fire() const {
        if (on_fire_) on_fire_();
    }
    Instance& owner_;
    int slot_;  // -1: none
    std::function<void()> on_fire_;
};

}  // namespace quillo::engine
