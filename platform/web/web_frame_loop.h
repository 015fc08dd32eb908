// The browser's frame loop: the page calls tick() on every animation frame; real time becomes
// whole frames of the app's 60-a-second clock (a 120 Hz screen runs a frame every other tick,
// a stalled tab a few at most), and a tick that ran frames draws the last one with the page's
// layers (an open dialog) over it: nothing of it when it draws as the frame before did, only the
// boxes that changed when little did. While the screen stands still the page calls it on one
// timer instead, set for the frame in which the app's next change is due (the pacer says when),
// unless input, an answer or the tab shown again wakes it first.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/common/frame_damage.h"
#include "platform/hosted_app.h"
#include "platform/common/frame_clock.h"
#include "platform/common/frame_pacer.h"
#include "platform/common/screen_bands.h"
#include "platform/web/web_renderer.h"

namespace quillo::platform::web {

class WebPlatform;
struct WebSetup;

// Builds the page's platform and the app on it, then hands the frame loop to the page's
// animation frames. All of it lives as long as the page: this returns at once, and the page
// keeps calling in.
void run_page(const WebSetup& setup, const platform::MakeHostedApp& make_app);

class WebFrameLoop {
public:
    WebFrameLoop(platform::HostedApp& app, WebPlatform& platform);
    ~WebFrameLoop();
    WebFrameLoop(const WebFrameLoop&) = delete;
    WebFrameLoop& operator=(const WebFrameLoop&) = delete;

    // Asks the page for animation frames; each one comes back as tick().
    void start();
    // Runs the frames due and draws; returns how long the page may wait before the next tick
    // (0: the next animation frame).
    double tick(double now_ms);
    // Input or an answer arrived: the next tick comes with the next animation frame.
    void wake();

    // The loop the page's ticks reach; nullptr when none runs.
    static WebFrameLoop* active();

    // What one app frame costs here, its update and its drawing apart, for the page's figures.
    std::int64_t frames_run() const { return frames_run_; }
    double update_cost_ms() const { return updates_ > 0 ? update_ms_ / static_cast<double>(updates_) : 0; }
    double draw_cost_ms() const { return draws_ > 0 ? draw_ms_ / static_cast<double>(draws_) : 0; }
    // Starts the averages again (after the first frames, which rasterise the art).
    void reset_costs() { update_ms_ = draw_ms_ = 0, updates_ = draws_ = 0; }
    // Paints the last frame whole at once, as the first frame after a cleared canvas would be.
    void paint_whole();

private:
    // Paints what changed since the last frame painted; false when nothing did.
    bool draw();

    platform::HostedApp& app_;
    WebPlatform& platform_;
    WebRenderer renderer_;
    platform::common::FrameClock clock_;
    const platform::common::FramePacer pacer_;
    platform::common::FrameSleep sleep_;  // the last tick's
    platform::Canvas layers_;
    platform::FrameDamage damage_;
    std::vector<int> band_edges_;  // the screen's bands, as the page cut it
    double last_ms_ = -1;
    std::int64_t frames_run_ = 0;
    double update_ms_ = 0, draw_ms_ = 0;
    std::int64_t updates_ = 0, draws_ = 0;
    bool stopped_ = false;
};

}  // namespace quillo::platform::web
