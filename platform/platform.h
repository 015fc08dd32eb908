// Every service the app reaches outside itself, one small interface each: the device, the
// screen, the clock, storage, the network, dialogs, the web view, the tilt sensor, pictures, the
// camera, sound and vibration, the system around the app, and the frame's events. A backend
// hands each service to its Platform (services_); the backend core (platform/common) gives a
// harmless default for what a system lacks, so a backend implements only what it has.
// Asynchronous services return a handle at once; their answers (platform/answers.h) come back
// through events().take_answers(), and the runtime hands each to the one object that asked
// (engine/requests.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/answers.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/feedback.h"
#include "platform/network.h"
#include "platform/pictures.h"
#include "platform/screen.h"
#include "platform/semantics.h"
#include "platform/storage.h"
#include "platform/system.h"
#include "platform/tilt_sensor.h"
#include "platform/web_view.h"

namespace quillo::platform {

// At most max_bytes of text, never cutting a UTF-8 code point in two.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes);

class Platform {
public:
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Device& device() const { return *services_.device; }
    Screen& screen() const { return *services_.screen; }
    Clock& clock() const { return *services_.clock; }
    Storage& storage() const { return *services_.storage; }
    Network& network() const { return *services_.network; }
    Dialogs& dialogs() const { return *services_.dialogs; }
    WebView& web_view() const { return *services_.web_view; }
    TiltSensor& tilt() const { return *services_.tilt; }
    Pictures& pictures() const { return *services_.pictures; }
    Camera& camera() const { return *services_.camera; }
    Feedback& feedback() const { return *services_.feedback; }
    System& system() const { return *services_.system; }
    Events& events() const { return *services_.events; }

protected:
    Platform() = default;
    ~Platform() = default;

    // Each service as the backend serves it; all of them set once the backend is built.
    struct Services {
        Device* device = nullptr;
        Screen* screen = nullptr;
        Clock* clock = nullptr;
        Storage* storage = nullptr;
        Network* network = nullptr;
        Dialogs* dialogs = nullptr;
        WebView* web_view = nullptr;
        TiltSensor* tilt = nullptr;
        Pictures* pictures = nullptr;
        Camera* camera = nullptr;
        Feedback* feedback = nullptr;
        System* system = nullptr;
        Events* events = nullptr;
    };
    Services services_;
};

}  // namespace quillo::platform
