// Requests to servers, off the frame thread and bounded in size and time. Each call returns a
// handle at once; its answer (an HttpReply or a PictureReply, platform/answers.h) comes later
// through Events::take_answers() under that handle.
#pragma once

#include <string>

#include "platform/answers.h"

namespace quillo::platform {

class Network {
public:
    virtual ~Network() = default;
    // Whether the device has a network right now (checked before each request).
    virtual bool network_up() const = 0;
    virtual Handle http_get(const std::string& url) = 0;
    virtual Handle download_picture(const std::string& url) = 0;
};

}  // namespace quillo::platform
