#include "platform/web/web_frame_loop.h"

#include <algorithm>
#include <cmath>
#include <memory>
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
      renderer_(platform.screen().text_metrics()),
      clock_(kFrameRate),
      pacer_(kFrameRate),
      layers_(platform.screen().text_metrics()),
      damage_(platform.screen().text_metrics()) {
    g_loop = this;
}

WebFrameLoop::~WebFrameLoop() {
    // A loop built later has already taken the pointer, and it must stay reachable when an older
    // one goes.
    if (g_loop == this) g_loop = nullptr;
}

WebFrameLoop* WebFrameLoop::active() { return g_loop; }

void run_page(const WebSetup& setup, const platform::MakeHostedApp& make_app) {
    // The page's platform, the app on it and the loop that runs it, in that order.
    struct Page {
        Page(const WebSetup& s, const platform::MakeHostedApp& make) : plat(s), app(make(plat)), loop(*app, plat) {}
        WebPlatform plat;
        std::unique_ptr<platform::HostedApp> app;
        WebFrameLoop loop;
    };
    auto* page = new Page(setup, make_app);  // the page's life long
    page->loop.start();
}

void WebFrameLoop::start() { qw_start_loop(); }

void WebFrameLoop::wake() { qw_wake_loop(); }

double WebFrameLoop::tick(double now_ms) {
    if (stopped_) return 0;
    const platform::FrameScene view = app_.scene();
    platform_.overlay().set_view_size(view.view_w, view.view_h);
    const double elapsed = last_ms_ < 0 ? 0 : now_ms - last_ms_;
    last_ms_ = now_ms;
    // The first frame runs at once; after that real time decides.
    int due = frames_run_ == 0 ? 1 : clock_.advance(elapsed, sleep_.frames);
    const bool ran = due > 0;
    const double started = qw_now_ms();
    for (; due > 0; --due) {
        pacer_.run_frame(app_, platform_, due, due == 1);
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
    // The description first: a dialog's entry has its place in the dialog before it takes the focus.
    if (ran) platform_.sync_semantics();
    platform_.sync_text_input();
    if (ran) {
        const bool painted = draw();
        if (painted) {
            draw_ms_ += qw_now_ms() - updated;
            ++draws_;
        }
    }
    // Rounded up: a timer a little early would find no frame due and wake again at once.
    sleep_ = pacer_.plan(app_.frames_until_due(), clock_.ms_to_next(), platform_);
    return sleep_.still() ? std::ceil(sleep_.ms) : 0;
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
    double fit[5] = {};
    if (qw_fit_frame(vw, vh, fit)) damage_.forget();
    const platform::common::ScreenFit screen{
        {static_cast<int>(fit[0]), static_cast<int>(fit[1]), static_cast<int>(fit[2]), static_cast<int>(fit[3])}, fit[4]};
    layers_.clear();
    platform_.draw_overlays(layers_, scene.view_x, scene.view_y, app_.frame_count());
    // A frame whose art has not come yet is not painted: the screen keeps the frame before until
    // it has (the page then has the next frame painted whole).
    if (!renderer_.art_ready(scene.backdrop, {&ops, &layers_.ops()})) return false;
    const platform::FrameLook look{scene.view_x, scene.view_y, vw, vh, scene.backdrop, scene.background};
    auto facts = [](int id) {
        platform::PictureFacts f;
        f.known = qw_picture_size(id, &f.w, &f.h) != 0;
        return f;  // a picture's pixels never change under its id
    };
    damage_.compare(look, {{&ops, scene.view_x, scene.view_y}, {&layers_.ops(), scene.view_x, scene.view_y}},
                    facts, screen.scale);
    if (damage_.none()) return false;
    const bool whole = damage_.full();
    band_edges_.resize(std::max<std::size_t>(band_edges_.size(), 2));
    const int edges = qw_screen_bands(band_edges_.data(), static_cast<int>(band_edges_.size()));
    if (edges > static_cast<int>(band_edges_.size())) {
        band_edges_.resize(static_cast<std::size_t>(edges));
        qw_screen_bands(band_edges_.data(), edges);
    }
    band_edges_.resize(static_cast<std::size_t>(std::max(edges, 0)));
    std::vector<platform::common::BandPaint> plan =
        platform::common::plan_band_paints(screen, band_edges_, whole ? nullptr : &damage_.rects());
    // In the page's patch the parts are one canvas's: each op is drawn there once.
    if (renderer_.begin(scene, whole, platform::common::bounds_of(plan))) plan = {platform::common::as_one(plan)};
    // Each band draws only the ops that reach the pixels it paints again: a band left out is
    // not touched at all, so the compositor keeps it as it was.
    for (const platform::common::BandPaint& band : plan) {
        renderer_.begin_band(band);
        if (!band.reach.empty()) {
            const WebRenderer::OpFilter app_ops = [&](std::size_t i) { return reaches(band, damage_.box(0, i)); };
            const WebRenderer::OpFilter layer_ops = [&](std::size_t i) { return reaches(band, damage_.box(1, i)); };
            renderer_.draw(ops, &app_ops);
            renderer_.draw(layers_.ops(), &layer_ops);
        }
        renderer_.end_band();
    }
    renderer_.tell_texts({&ops, &layers_.ops()});
    renderer_.end();
    return true;
}

}  // namespace quillo::platform::web
