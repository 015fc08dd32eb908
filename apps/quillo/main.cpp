// quillo: the app in a desktop window. Builds the window platform, the runtime and the app,
// then runs the frame loop: events in, as many whole frames as real time asks, draw, present.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "apps/quillo/options.h"
#include "assembly/assemble.h"
#include "engine/engine.h"
#include "platform/random.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/frame_memo.h"
#include "platform/sdl/http_worker.h"
#include "platform/sdl/input_router.h"
#include "platform/sdl/render/frame_renderer.h"
#include "platform/sdl/render/screenshot.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/config.h"

namespace {

using namespace quillo;
namespace sdl = platform::sdl;

std::string data_folder(const app::Options& o) {
    std::error_code ec;
    if (o.data_dir) {
        std::filesystem::create_directories(*o.data_dir, ec);
        return std::filesystem::absolute(*o.data_dir, ec).string();
    }
    char* pref = SDL_GetPrefPath("Quillo", "DigitalScales");
    std::string dir = pref ? pref : ".";
    SDL_free(pref);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

sdl::FrameScene scene_of(const engine::Engine& e, const std::vector<platform::DrawOp>& ops) {
    return sdl::FrameScene{&ops, e.view.x, e.view.y, e.view.w, e.view.h, e.backdrop, e.background};
}

// The canvas as the window shows it (the app's drawing and the window's layers) as a PNG.
bool write_screenshot(const engine::Engine& e, const sdl::SdlPlatform& p, const std::string& file) {
    std::vector<platform::DrawOp> ops = e.canvas().ops();
    platform::Canvas layers(sdl::shared_text_metrics());
    p.draw_overlays(layers, e.view.x, e.view.y, e.view.w, e.view.h, e.frame_count());
    ops.insert(ops.end(), layers.ops().begin(), layers.ops().end());
    return sdl::save_screenshot(scene_of(e, ops), file, &p.pictures());
}

long peak_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int run(const app::Options& opt) {
    const Uint64 started = SDL_GetPerformanceCounter();
    const bool timing = std::getenv("QUILLO_TIMING") != nullptr;
    auto ms_since = [](Uint64 t) {
        return static_cast<double>(SDL_GetPerformanceCounter() - t) * 1000.0 / SDL_GetPerformanceFrequency();
    };

    sdl::ensure_curl_global_init();  // before the HTTP worker's thread
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "quillo: no video: " << SDL_GetError() << "\n";
        return 1;
    }
    // Optional services: without them the app is silent, still and flat.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    SDL_InitSubSystem(SDL_INIT_HAPTIC);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    int status = 0;
    {
        sdl::SdlWindow window("Quillo Digital Scales", engine::kRoomWidth, engine::kViewHeight);
        if (!window.ok()) {
            std::cerr << "quillo: cannot open a window: " << SDL_GetError() << "\n";
            return 1;
        }
        sdl::SdlSetup setup;
        setup.os = opt.os;
        setup.data_dir = data_folder(opt);
        setup.push_service = true;
        setup.push_payloads = opt.push;
        sdl::SdlPlatform plat(setup, window.window());

        shell::Config config;
        if (opt.server) config.server = *opt.server;
        if (opt.site) config.site = *opt.site;
        engine::Engine engine(plat);
        shell::AppState state;
        platform::Random random(plat.clock_seed());
        shell::App app{engine, plat, state, config, random};
        assembly::assemble(app);
        engine.start("loadroom");

        sdl::FrameRenderer renderer(window.renderer());
        sdl::InputRouter router(plat);
        sdl::FrameClock clock(engine::kFrameRate);
        platform::Canvas layers(sdl::shared_text_metrics());
        Uint64 last = SDL_GetPerformanceCounter();
        std::int64_t frames_run = 0;
        sdl::FrameMemo memo;
        bool running = true, first_present = true, window_event = false;

        while (running) {
            const sdl::Letterbox box = window.letterbox(engine.view.w, engine.view.h);
            int ww = 0, wh = 0;
            window.window_size(ww, wh);
            router.set_geometry(box, ww, wh, window.points_to_pixels());
            plat.dialogs().set_view_size(engine.view.w, engine.view.h);

            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                if (!router.handle(ev)) running = false;
                if (ev.type == SDL_WINDOWEVENT) window_event = true;
            }
            router.sync_text_input();

            const Uint64 now = SDL_GetPerformanceCounter();
            const double elapsed = static_cast<double>(now - last) * 1000.0 / SDL_GetPerformanceFrequency();
            last = now;
            // The first frame runs at once; after that real time decides.
            int due = frames_run == 0 ? 1 : clock.advance(elapsed);
            for (; due > 0 && running; --due) {
                engine.frame();
                ++frames_run;
                if (plat.exit_requested() && !engine.ended()) engine.end_app();
                if (engine.ended()) running = false;
                if (opt.frames > 0 && frames_run >= opt.frames) {
                    if (!opt.screenshot.empty() && !write_screenshot(engine, plat, opt.screenshot)) {
                        std::cerr << "quillo: cannot write " << opt.screenshot << "\n";
                        status = 1;
                    }
                    running = false;
                }
            }

            layers.clear();
            plat.draw_overlays(layers, 0, 0, engine.view.w, engine.view.h, engine.frame_count());
            const sdl::FrameScene scene = scene_of(engine, engine.canvas().ops());
            if (window_event) memo.forget();
            window_event = false;
            bool presented = false;
            // A still screen is not drawn again; a window event (exposed, resized) always draws.
            if (memo.changed(scene, layers.ops(), box)) {
                presented = true;
                window.clear();
                renderer.render(scene, SDL_Rect{box.x, box.y, box.w, box.h}, &plat.pictures());
                renderer.render_ops(layers.ops(), 0, 0, &plat.pictures());
                window.present();
                if (first_present && timing)
                    std::fprintf(stderr, "quillo: first frame presented after %.1f ms\n", ms_since(started));
                first_present = false;
            }
            if (!presented || !window.vsync()) {
                // Nothing waited for the display: wait for the next frame instead of spinning.
                const double wait = clock.ms_to_next() - 1;
                if (wait > 0) SDL_Delay(static_cast<Uint32>(wait));
            }
        }
        if (!engine.ended()) engine.end_app();
        if (timing)
            std::fprintf(stderr, "quillo: %lld frames, peak resident memory %.1f MB\n",
                         static_cast<long long>(frames_run), peak_rss_kb() / 1024.0);
    }
    IMG_Quit();
    SDL_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto opt = app::parse_options(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!opt) {
        std::cerr << "quillo: " << error << "\n" << app::kUsage;
        return 2;
    }
    if (opt->help) {
        std::cout << app::kUsage;
        return 0;
    }
    if (opt->version) {
        std::cout << app::version_text();
        return 0;
    }
    return run(*opt);
}
