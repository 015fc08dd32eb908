// The rest of the system around the app: outside pages, the clipboard, the app's own exit call
// and its faults.
#pragma once

#include <string>

namespace quillo::platform {

class System {
public:
    virtual ~System() = default;
    // Opens the page in the system's browser (a new window when asked, where the system has one).
    virtual void open_url(const std::string& url, bool new_window) = 0;
    virtual void set_clipboard(const std::string& text) = 0;
    virtual std::string clipboard() const = 0;
    // The platform's own exit call: the frame loop then ends the app.
    virtual void exit_app() = 0;
    // A mistake in the app that it survives (a screen or picture that does not exist, a timer
    // number out of range): a test run fails on it, a user's run notes it and goes on.
    virtual void report_fault(const std::string& what) = 0;
};

}  // namespace quillo::platform
