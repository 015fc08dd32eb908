/*
 * Reports one registration on the first call, then each payload in turn once its time has come.
 */
#include "platform/sdl/push_stand_in.h"

namespace quillo::platform::sdl {

using platform::AsyncResult;

void PushStandIn::take_due(double now_ms, std::vector<AsyncResult>& out) {
    if (!registered_) {
        registered_ = true;
        AsyncResult r{AsyncResult::Kind::push};
        r.text = "register";
        r.ok = true;
        r.text2 = kRegistrationId;
        out.push_back(std::move(r));
    }
    // Payload n, counted from 0, is due at 4000 * (n + 1) ms; a first call at 9000 hands out two.
    while (delivered_ < payloads_.size() && now_ms >= kPayloadGapMs * static_cast<double>(delivered_ + 1)) {
        AsyncResult r{AsyncResult::Kind::push};
        r.text = "payload";
        r.ok = true;
        r.text2 = payloads_[delivered_++];
        out.push_back(std::move(r));
    }
}

}  // namespace quillo::platform::sdl
