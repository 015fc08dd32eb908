// Sound and vibration, played without waiting.
#pragma once

#include <string>

namespace quillo::platform {

class Feedback {
public:
    virtual ~Feedback() = default;
    virtual void vibrate(int ms) = 0;
    virtual void play_sound(const std::string& name) = 0;  // "click", "beep"
};

}  // namespace quillo::platform
