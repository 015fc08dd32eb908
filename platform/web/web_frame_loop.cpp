#include "platform/web/web_frame_loop.h"

#include <string>

#include "platform/web/web_bridge.h"
#include "platform/web/web_platform.h"

namespace quillo::platform::web {
namespace {
WebFrameLoop* g_loop = nullptr;
}

WebFrameLoop::WebFrameLoop(platform::HostedApp& app, WebPlatform& platform)
    : app_(app),
      platform_(platform),
      renderer_(platform.text_metrics()),
      clock_(kFrameRate),
      layers_(platform.text_metrics()),
      damage_(platform.text_metrics()) {
    g_loop = this;
}

WebFrameLoop::~WebFrameLoop() {
    if (g_loop == this) g_loop = nullptr;
}

WebFrameLoop* WebFrameLoop::active() { return g_loop; }

void WebFrameLoop::start() { qw_start_loop(); }

void WebFrameLoop::wake() {
    pacer_.woken();
    qw_wake_loop();
}

double WebFrameLoop::tick(double now_ms) {
    if (stopped_) return 0;
    const platform::FrameScene view = app_.scene();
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
            return 0;
        }
    }
    const double updated = qw_now_ms();
    update_ms_ += updated - started;
    platform_.sync_text_input();
    if (ran) {
        platform_.sync_semantics();
        const bool painted = draw();
        if (painted) {
            draw_ms_ += qw_now_ms() - updated;
            ++draws_;
        }
        pacer_.ran(painted);
    }
    return pacer_.still() ? pacer_.sleep_ms(clock_.ms_to_next()) : 0;
}

void WebFrameLoop::paint_whole() {
    damage_.forget();
    draw();
}

bool WebFrameLoop::draw() {
    const platform::FrameScene scene = app_.scene();
    static const std::vector<platform::DrawOp> kNoOps;
    const std::vector<platform::DrawOp>& ops = scene.ops ? *scene.ops : kNoOps;
    const double vw = scene.view_w > 0 ? scene.view_w : kViewWidth, vh = scene.view_h > 0 ? scene.view_h : kViewHeight;
    double scale = 1;
    if (qw_fit_frame(vw, vh, &scale)) damage_.forget();
    layers_.clear();
    platform_.draw_overlays(layers_, scene.view_x, scene.view_y, app_.frame_count());
    const platform::FrameLook look{scene.view_x, scene.view_y, vw, vh, scene.backdrop, scene.background};
    auto facts = [](int id) {
        platform::PictureFacts f;
        f.known = qw_picture_size(id, &f.w, &f.h) != 0;
        return f;  // a picture's pixels never change under its id
    };
    damage_.compare(look, {{&ops, scene.view_x, scene.view_y}, {&layers_.ops(), scene.view_x, scene.view_y}},
                    facts, scale);
    if (damage_.none()) return false;
    if (damage_.full()) {
        renderer_.begin(scene);
        renderer_.draw(ops);
        renderer_.draw(layers_.ops());
    } else {
        const WebRenderer::OpFilter app_ops = [this](std::size_t i) { return damage_.touches(0, i); };
        const WebRenderer::OpFilter layer_ops = [this](std::size_t i) { return damage_.touches(1, i); };
        renderer_.begin(scene, &damage_.rects());
        renderer_.draw(ops, &app_ops);
        renderer_.draw(layers_.ops(), &layer_ops);
    }
    renderer_.end();
    return true;
}

}  // namespace quillo::platform::web
