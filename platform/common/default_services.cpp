#include "platform/common/default_services.h"

#include <ctime>

#include "platform/common/backend_core.h"
#include "platform/view.h"

namespace quillo::platform::common {

void NoCamera::start_camera(const std::string& /*folder*/, const std::string& /*file*/) {
    core_.note_once("camera", "there is none; no photo is taken");
}

Handle NoNetwork::http_get(const std::string& /*url*/) {
    core_.note_once("network", "there is none; every request fails");
    const Handle id = core_.next_handle();
    core_.queue_answer(id, HttpReply{});
    return id;
}

Handle NoNetwork::download_picture(const std::string& /*url*/) {
    core_.note_once("network", "there is none; every request fails");
    const Handle id = core_.next_handle();
    core_.queue_answer(id, PictureReply{});
    return id;
}

double FrameCountClock::now_ms() const { return static_cast<double>(frames_) * 1000.0 / kFrameRate; }

int FrameCountClock::year() const { return local_year(); }

int local_year() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

}  // namespace quillo::platform::common
