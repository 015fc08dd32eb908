// The backend a new port starts from: the app boots and runs its frames on a new system before
// anything of that system is written. It serves only what no default can: what the device is,
// the screen's size and text measuring, files (the disk storage the native backends share) and
// how a dialog is shown. Everything else is the backend core's harmless default (platform/common/
// backend_core.h): a recorded web view, no camera, no tilt, no sound, no network, no pictures, a
// clock that counts frames, the dialog calls, the input and answer queues, notes and faults. A
// port copies this folder, renames the class and serves one more service at a time by setting it
// in services_ (see platform/platform.h for each service's contract); its frame loop runs the app
// through platform::HostedApp, as the desktop's (platform/sdl/desktop_loop.h) and the page's
// (platform/web/web_frame_loop.h) do.
#pragma once

#include <string>

#include "platform/common/backend_core.h"
#include "platform/native/disk_storage.h"

namespace quillo::platform::null {

// Text measured as if every character were half as wide as the font is high. A port measures
// with the DejaVu faces the other backends load, so a layout wraps and centres alike everywhere.
class NullTextMetrics final : public TextMetrics {
public:
    double line_width(Font font, std::string_view line) const override;
    double line_height(Font font) const override;
};

class NullPlatform final : public common::BackendCore, public Screen {
public:
    // `data_dir`: the app's storage area (settings, language files, photos).
    explicit NullPlatform(Os os = Os::android, std::string data_dir = ".");

    // --- Device: what the system says about itself (BackendCore says no tablet, and gives the
    // stand-in Android release)
    Os os() const override { return os_; }
    std::string device_name() const override { return "Null device"; }

    // --- Screen: the display's size in pixels and text measured as the display's fonts draw it
    // (the drawing area starts at the display's top unless a system bar is over it).
    int display_width() const override;
    int display_height() const override;
    const TextMetrics& text_metrics() const override { return metrics_; }

private:
    // Dialogs: BackendCore gives the four calls; a port shows the dialog here and answers through
    // queue_answer() (platform/common/dialog_overlay.h draws them over the app for a system
    // without dialogs of its own). Here every dialog is answered at once as closed.
    void present_dialog(Handle id, DialogKind kind, const std::string& text, std::string initial) override;

    Os os_;
    native::DiskStorage storage_;
    NullTextMetrics metrics_;
};

}  // namespace quillo::platform::null
