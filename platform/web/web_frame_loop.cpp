#include "platform/web/web_frame_loop.h"

#include <string>

#include "engine/engine.h"
#include "platform/web/web_bridge.h"
#include "platform/web/web_platform.h"

namespace quillo::platform::web {
namespace {
WebFrameLoop* g_loop = nullptr;
}

WebFrameLoop::WebFrameLoop(engine::Engine& engine, WebPlatform& platform)
    : engine_(engine),
      platform_(platform),
      renderer_(platform.text_metrics()),
      clock_(engine::kFrameRate),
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
    platform_.dialogs().set_view_size(engine_.view.w, engine_.view.h);
    const double elapsed = last_ms_ < 0 ? 0 : now_ms - last_ms_;
    last_ms_ = now_ms;
    // The first frame runs at once; after that real time decides.
    int due = frames_run_ == 0 ? 1 : clock_.advance(elapsed);
    const bool ran = due > 0;
    const double started = qw_now_ms();
    for (; due > 0; --due) {
        engine_.frame();
        ++frames_run_;
        ++updates_;
        if (platform_.exit_requested() && !engine_.ended()) engine_.end_app();
        if (engine_.ended()) {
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
    draw();
    draw_ms_ += qw_now_ms() - updated;
    ++draws_;
}

void WebFrameLoop::draw() {
    WebScene scene{engine_.view.x, engine_.view.y, engine_.view.w, engine_.view.h, engine_.backdrop,
                   engine_.background};
    renderer_.begin(scene);
    renderer_.draw(engine_.canvas().ops());
    layers_.clear();
    platform_.draw_overlays(layers_, engine_.view.x, engine_.view.y, engine_.frame_count());
    renderer_.draw(layers_.ops());
    renderer_.end();
}

}  // namespace quillo::platform::web
