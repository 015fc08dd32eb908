// The desktop's stand-in for a phone's push service: it registers at once, as a phone's service
// does by itself, and then delivers the payloads given to it (the command line's --push), one
// every few seconds of the run clock, so the push handler can be tried in the window.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quillo::platform::sdl {

class PushStandIn {
public:
    static constexpr const char* kRegistrationId = "desktop-stand-in";
    static constexpr double kPayloadGapMs = 4000;  // the first payload comes this long after the start, too

    explicit PushStandIn(std::vector<std::string> payloads) : payloads_(std::move(payloads)) {}

    // The reports due by `now_ms` (the run clock), in order: the registration first.
    void take_due(double now_ms, std::vector<platform::Answer>& out);
    bool done() const { return registered_ && delivered_ == payloads_.size(); }
    // Whether payloads are still to come (the registration comes with the first frame's answers).
    bool payloads_left() const { return delivered_ < payloads_.size(); }

private:
    std::vector<std::string> payloads_;
    std::size_t delivered_ = 0;
    bool registered_ = false;
};

}  // namespace quillo::platform::sdl
