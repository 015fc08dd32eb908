// What varies by operating system, in one table: how the visual scale gets its photo, whether
// the web-view (and video) ads run, whether touches vibrate, whether the app's exit ends the
// process itself, how the fake scale presents itself, the system's own banner, how the view
// fills the window and whether the banner goes while a calibration runs. A fifth system is a
// row here (and its name in platform/platform.h).
#pragma once

#include <span>

#include "platform/platform.h"

namespace quillo::shell {

struct SystemVariant {
    platform::Os os;
    // The visual scale's photo: the camera's (photo mode, on a phone: a tablet takes none),
    // a stand-in picture, or none at all (the device is held against the apparatus).
    enum class Photo { camera, stand_in, none } photo;
    bool webview_ads;  // the ads screen's web view (where the device allows it) and video ads
    bool vibrates;     // touches and readouts vibrate
    bool own_exit;     // leaving the app also ends the process (the system's way of closing)
    // While faking is not allowed, the fake scale is a showcase of stored weights.
    bool showcase_fake;
    // The fake page's "Allow random variations" box stays hidden, whether faking is allowed or
    // not (a rule of its own, stricter than the showcase's).
    bool hides_random_box;
    bool system_banner;   // the system's own ad banner comes and goes with the app's banner
    bool fills_view;      // the view is the room's fixed size; otherwise it follows the window
    bool banner_stays_while_calibrating;  // otherwise the banner goes while the main page calibrates
    int selector_line_frame;  // the selector's line picture: 0 the touch frame, 1 the pointer frame
};

std::span<const SystemVariant> system_variants();
// The row of an operating system; every Os has one.
const SystemVariant& system_variant(platform::Os os);

}  // namespace quillo::shell
