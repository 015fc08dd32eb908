// One software-rendered frame of the real main screen, as the window draws it: the app runs
// headless to room0, then its last frame's drawing is played onto SDL's software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <sstream>

#include "apps/quillo-sim/simulation.h"
#include "platform/sdl/render/frame_renderer.h"

namespace {

using namespace quillo;

// Only the loop's render and present calls are timed; the simulation, the surface and one warm-up
// frame come before it.
void render_main_screen(benchmark::State& state, int out_w) {
    const auto dir = std::filesystem::temp_directory_path() / "quillo-bench-main";
    std::filesystem::create_directories(dir);
    std::ostringstream out, err;
    sim::Simulation run(dir.string(), out, err);
    // The settings and the network state are put in place before start, and 60 more frames run
    // after room0 is reached, so the ops drawn are those of the last one.
    std::istringstream script(
        "os windows\nini User firstrunhelp shown\nini User calfactor 500\nini User disableads 1\nnetwork down\nstart\n"
        "until-room room0 5000\nframes 60\n");
    if (run.run(script) != sim::Outcome::ok) {
        state.SkipWithError(("the main screen was not reached: " + err.str()).c_str());
        return;
    }
    const engine::Engine& e = *run.engine();
    // Integer arithmetic keeps the view's 640:1137 shape and drops the fraction: 640 gives 1137,
    // 450 gives 799.
    const int out_h = out_w * 1137 / 640;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, out_w, out_h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        platform::sdl::FrameRenderer frame(renderer);
        // The scene points at the engine's op list, so run must outlive it. The engine is not
        // stepped in the loop, and every iteration draws the same ops.
        platform::sdl::FrameScene scene{&e.canvas().ops(), e.view.x, e.view.y, e.view.w, e.view.h, e.backdrop_picture(),
                                        e.background};
        const SDL_Rect target{0, 0, out_w, out_h};
        frame.render(scene, target);  // the first frame rasterises the art and the type
        for (auto _ : state) {
            frame.render(scene, target);
            SDL_RenderPresent(renderer);
        }
        state.counters["ops"] = static_cast<double>(e.canvas().ops().size());
    }
    // The inner scope has already destroyed the FrameRenderer built on this renderer, and the
    // renderer goes before the surface it draws into.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(dir);
}

void BM_MainScreenFrame640(benchmark::State& state) { render_main_screen(state, 640); }
void BM_MainScreenFrame450(benchmark::State& state) { render_main_screen(state, 450); }
BENCHMARK(BM_MainScreenFrame640)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenFrame450)->Unit(benchmark::kMillisecond);

}  // namespace
