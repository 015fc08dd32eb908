#include "platform/sdl/push_stand_in.h"

namespace quillo::platform::sdl {

using platform::PushReport;

void PushStandIn::take_due(double now_ms, std::vector<platform::Answer>& out) {
    if (!registered_) {
        registered_ = true;
        out.push_back({platform::kNoHandle, PushReport{PushReport::Kind::registered, kRegistrationId}});
    }
    while (delivered_ < payloads_.size() && now_ms >= kPayloadGapMs * static_cast<double>(delivered_ + 1))
        out.push_back({platform::kNoHandle, PushReport{PushReport::Kind::payload, payloads_[delivered_++]}});
}

}  // namespace quillo::platform::sdl
