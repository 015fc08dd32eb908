// The app as a backend's frame loop runs it, whatever the system: built once on the backend's
// platform before the first frame, one call per frame, the end as the system would end it, and
// destroyed before the platform goes. Between frames the loop draws what the last frame drew.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/view.h"

namespace quillo::platform {

class Platform;

// What one frame shows: the ops in room coordinates and the view they are seen through.
struct FrameScene {
    const std::vector<DrawOp>* ops = nullptr;
    double view_x = 0, view_y = 0, view_w = kViewWidth, view_h = kViewHeight;
    const Sprite* backdrop = nullptr;  // none when null
    Color background = colors::black;
};

class HostedApp {
public:
    virtual ~HostedApp() = default;
    virtual void frame() = 0;
    // A frame whose drawing nobody sees: one of those a loop runs in one go, before the last.
    // What it draws is the app's to skip; scene() then still shows the last frame drawn.
    virtual void frame_unseen() { frame(); }
    virtual bool ended() const = 0;
    // The end of the app as the system would end it (end-of-run handlers run).
    virtual void end() = 0;
    // What the last frame drew, and how many frames have run.
    virtual FrameScene scene() const = 0;
    virtual std::int64_t frame_count() const = 0;
    // How many frames from now the next one that may change anything is: 1 (the default) when
    // it is the very next one or the app cannot tell; more when the loop may sleep until then
    // (platform/common/frame_pacer.h). Input and the platform's answers wake the loop earlier.
    virtual int frames_until_due() const { return 1; }
};

// Builds the app on the platform a loop has made; the platform outlives what it returns.
using MakeHostedApp = std::function<std::unique_ptr<HostedApp>(Platform&)>;

}  // namespace quillo::platform
