#include "platform/web/web_frame_loop.h"

#include <string>

#include "platform/web/web_bridge.h"
#include "platform/web/web_platform.h"

namespace quillo::platform::web {
namespace {
WebFrameLoop* g_loop = nullptr;
}

WebFrameLoop::WebFrameLoop(WebApp& app, WebPlatform& platform)
    : app_(app),
      platform_(platform),
      renderer_(platform.text_metrics()),
      clock_(kFrameRate),
      layers_(platform.text_metrics()) {
    g_loop = this;
}

WebFrameLoop::~WebFrameLoop() {
    if (g_loop == this) g_loop = nullptr;
}

WebFrameLoop* WebFrameLoop::active() { return g_loop; }

void WebFrameLoop::start() { qw_start_loop(); }

void WebFrameLoop::tick(double now_ms) {
    if (stopped_) return;
    const WebScene view = app_.scene();
    platform_.dialogs().set_view_size(view.view_w, view.view_h);
    const double elapsed = last_ms_ < 0 ? 0 : now_ms - last_ms_;
    last_ms_ = now_ms;
    // The first frame runs at once; after that real time decides.
    int due = frames_run_ == 0 ? 1 : clock_.advance(elapsed);
    const bool ran = due > 0;
    const double started = qw_now_ms();
    for (; due > 0; --due) {
        app_.frame();
        ++frames_run_;
        ++updates_;
        if (platform_.exit_requested() && !app_.ended()) app_.end();
        if (app_.ended()) {
            stopped_ = true;
            const std::string msg = "Quillo has closed. Reload the page to start it again.";
            qw_stop_loop(msg.data(), msg.size());
            return;
        }
    }
    const double updated = qw_now_ms();
    update_ms_ += updated - started;
    platform_.sync_text_input();
    if (!ran) return;
    platform_.sync_semantics();
    draw();
    draw_ms_ += qw_now_ms() - updated;
    ++draws_;
}

void WebFrameLoop::draw() {
    const WebScene scene = app_.scene();
    renderer_.begin(scene);
    renderer_.draw(app_.ops());
    layers_.clear();
    platform_.draw_overlays(layers_, scene.view_x, scene.view_y, app_.frame_count());
    renderer_.draw(layers_.ops());
    renderer_.end();
}

}  // namespace quillo::platform::web
