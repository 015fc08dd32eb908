#include "platform/sdl/desktop_loop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include <sys/resource.h>

#include "platform/common/frame_clock.h"
#include "platform/common/frame_pacer.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/http_worker.h"
#include "platform/sdl/input_router.h"
#include "platform/sdl/render/screenshot.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "platform/view.h"

namespace quillo::platform::sdl {

namespace {

std::string data_folder(const DesktopSetup& s) {
    std::error_code ec;
    if (s.data_dir) {
        std::filesystem::create_directories(*s.data_dir, ec);
        return std::filesystem::absolute(*s.data_dir, ec).string();
    }
    char* pref = SDL_GetPrefPath("Quillo", "DigitalScales");
    std::string dir = pref ? pref : ".";
    SDL_free(pref);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// The canvas as the window shows it (the app's drawing and the window's layers) as a PNG.
bool write_screenshot(const platform::HostedApp& app, const SdlPlatform& p, const std::string& file) {
    FrameScene scene = app.scene();
    std::vector<platform::DrawOp> ops = *scene.ops;
    platform::Canvas layers(shared_text_metrics());
    p.draw_overlays(layers, scene.view_x, scene.view_y, scene.view_w, scene.view_h, app.frame_count());
    ops.insert(ops.end(), layers.ops().begin(), layers.ops().end());
    scene.ops = &ops;
    return save_screenshot(scene, file, &p.picture_store());
}

long peak_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

double ms_since(Uint64 t) {
    return static_cast<double>(SDL_GetPerformanceCounter() - t) * 1000.0 / SDL_GetPerformanceFrequency();
}

// Real time, and SDL's wait for events.
class RealClock final : public LoopClock {
public:
    double now_ms() override { return ms_since(started_); }
    bool wait_event(SDL_Event& ev, int ms) override { return SDL_WaitEventTimeout(&ev, ms) == 1; }

private:
    const Uint64 started_ = SDL_GetPerformanceCounter();
};

// The loop itself, once SDL is up: the window, the platform, the app, then frames.
int run_window(const DesktopSetup& setup, const platform::MakeHostedApp& make_app, Uint64 started) {
    const bool timing = std::getenv("QUILLO_TIMING") != nullptr;
    SdlWindow window(setup.title, kViewWidth, kViewHeight);
    if (!window.ok()) {
        std::cerr << "quillo: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    SdlSetup platform_setup;
    platform_setup.os = setup.os;
    platform_setup.data_dir = data_folder(setup);
    platform_setup.push_service = true;
    platform_setup.push_payloads = setup.push_payloads;
    platform_setup.camera = setup.camera;
    platform_setup.reduced_motion = setup.reduced_motion;
    SdlPlatform plat(platform_setup, window.window());
    std::unique_ptr<platform::HostedApp> made = make_app(plat);
    platform::HostedApp& app = *made;

    int status = 0;
    FrameRenderer renderer(window.renderer());
    FramePainter painter(window.renderer(), renderer);
    InputRouter router(plat);
    common::FrameClock clock(kFrameRate);
    const common::FramePacer pacer(kFrameRate);
    common::FrameSleep sleep;  // the last turn's
    platform::Canvas layers(shared_text_metrics());
    RealClock real_clock;
    LoopClock& time = setup.clock ? *setup.clock : real_clock;
    double last = time.now_ms();
    std::int64_t frames_run = 0;
    bool running = true, first_present = true, window_event = false, waited = false;
    std::int64_t painted[3] = {0, 0, 0};  // nothing, part, whole
    double longest_frame_ms = 0;  // the frame loop's longest turn (its frames and their drawing)
    SDL_Event ev;
    // Every event (a touch, a key, the window) is answered at frame rate.
    auto take = [&](const SDL_Event& e) {
        if (!router.handle(e)) running = false;
        if (e.type == SDL_WINDOWEVENT) window_event = true;
    };

    while (running) {
        const Uint64 turn_started = SDL_GetPerformanceCounter();
        const FrameScene before = app.scene();
        const Letterbox box = window.letterbox(before.view_w, before.view_h);
        int ww = 0, wh = 0;
        window.window_size(ww, wh);
        router.set_geometry(box, ww, wh, window.points_to_pixels());
        plat.overlay().set_view_size(before.view_w, before.view_h);

        // Asking the display for events costs a round of socket reads: a wait has just asked,
        // so only a loop that did not wait asks again.
        if (!waited) SDL_PumpEvents();
        waited = false;
        while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) take(ev);
        router.sync_text_input();

        const double now = time.now_ms();
        const double elapsed = now - last;
        last = now;
        // The first frame runs at once; after that real time decides.
        int due = frames_run == 0 ? 1 : clock.advance(elapsed, sleep.frames);
        const bool ran = due > 0;
        const std::int64_t frames_before = frames_run;
        for (; due > 0 && running; --due) {
            // The turn's last frame is shown, and the last of a --frames run.
            pacer.run_frame(app, plat, due, due == 1 || (setup.frames > 0 && frames_run + 1 >= setup.frames));
            ++frames_run;
            if (plat.exit_requested() && !app.ended()) app.end();
            if (app.ended()) running = false;
            if (setup.frames > 0 && frames_run >= setup.frames) {
                if (!setup.screenshot.empty() && !write_screenshot(app, plat, setup.screenshot)) {
                    std::cerr << "quillo: cannot write " << setup.screenshot << "\n";
                    status = 1;
                }
                running = false;
            }
        }

        const int frames_this_turn = static_cast<int>(frames_run - frames_before);
        bool presented = false;
        FramePainter::Painted done = FramePainter::Painted::nothing;
        if (ran || window_event) {
            const FrameScene scene = app.scene();
            layers.clear();
            plat.draw_overlays(layers, 0, 0, scene.view_w, scene.view_h, app.frame_count());
            if (window_event) painter.forget();
            window_event = false;
            // A still screen is not drawn again, a moving one only where it moved; a window
            // event (exposed, resized) draws all of it.
            done = painter.paint(scene, layers.ops(), box, &plat.picture_store());
            ++painted[static_cast<int>(done)];
            presented = done != FramePainter::Painted::nothing;
        }
        if (presented) {
            if (done == FramePainter::Painted::part)
                window.present(painter.last_boxes());
            else
                window.present();
            if (first_present && timing)
                std::fprintf(stderr, "quillo: first frame presented after %.1f ms\n", ms_since(started));
            first_present = false;
        }
        if (frames_run > 1) longest_frame_ms = std::max(longest_frame_ms, ms_since(turn_started));
        // Unless the present waited for the display, sleep until the app's next change is due
        // (the next frame while the screen moves), or an event comes first. The sleep rounds
        // up: waking a little early would find no frame due and spin until one is.
        sleep = pacer.plan(app.frames_until_due(), clock.ms_to_next(), plat);
        const bool sleeps = running && (!presented || !window.vsync() || sleep.still());
        const int wait = sleeps ? static_cast<int>(std::ceil(sleep.ms)) : 0;
        if (setup.watch_turn) setup.watch_turn(DesktopTurn{frames_this_turn, presented, sleep.still(), wait});
        if (wait >= 1) {
            waited = true;
            if (time.wait_event(ev, wait)) take(ev);
        }
    }
    if (!app.ended()) app.end();
    made.reset();  // everything built on the platform goes before it does
    if (timing)
        std::fprintf(stderr,
                     "quillo: %lld frames (%lld painted whole, %lld in part, %lld not at all), longest frame %.1f ms, "
                     "peak resident memory %.1f MB\n",
                     static_cast<long long>(frames_run), static_cast<long long>(painted[2]),
                     static_cast<long long>(painted[1]), static_cast<long long>(painted[0]), longest_frame_ms,
                     peak_rss_kb() / 1024.0);
    return status;
}

}  // namespace

int run_desktop(const DesktopSetup& setup, const platform::MakeHostedApp& make_app) {
    const Uint64 started = SDL_GetPerformanceCounter();
    ensure_curl_global_init();  // before the HTTP worker's thread
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "quillo: no video: " << SDL_GetError() << "\n";
        return 1;
    }
    // Optional services: without them the app is still and flat (audio waits for a sound).
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    SDL_InitSubSystem(SDL_INIT_HAPTIC);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const int status = run_window(setup, make_app, started);
    IMG_Quit();
    SDL_Quit();
    return status;
}

}  // namespace quillo::platform::sdl
