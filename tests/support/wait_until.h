// Tests that wait on another thread or process wait for what they then check, never for a
// length of time. The one limit here only turns a hang into a failed test: it is far past any
// honest wait, even on one loaded core under the sanitizers, so it never decides a result.
#pragma once

#include <chrono>
#include <thread>

namespace quillo::testing_support {

inline constexpr std::chrono::seconds kHangLimit{60};

// Runs `step` until `done` holds, yielding a moment between tries; false only at the hang limit.
template <class Done, class Step>
bool wait_until(Done done, Step step) {
    const auto give_up = std::chrono::steady_clock::now() + kHangLimit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        step();
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

template <class Done>
bool wait_until(Done done) {
    return wait_until(done, [] {});
}

}  // namespace quillo::testing_support
