// The window's drawing cost: one frame of a typical screen (backdrop, panels, buttons, a
// readout, a dozen texts, a dialog panel) played onto SDL's software renderer at the view's size and
// at a phone-window size, and the same frame written out as a screenshot surface.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "art/art_table.h"
#include "platform/sdl/render/frame_renderer.h"
#include "platform/sdl/render/screenshot.h"
#include "platform/sdl/render/ttf_text_metrics.h"

namespace {

using namespace quillo;
namespace sdl = platform::sdl;

// Ops are recorded back to front, so the dialog's dimming rectangle and panel at the end cover the
// page under them. Only the loading sprite depends on frame; the number of ops is the same for
// every call.
std::vector<platform::DrawOp> typical_screen(std::int64_t frame) {
    platform::Canvas c(sdl::shared_text_metrics());
    c.rect(0, 0, 640, 72, platform::Color{20, 26, 38}, 0.9);
    platform::TextStyle title;
    title.font = platform::Font::large;
    title.halign = platform::HAlign::center;
    c.text(320, 16, "Quillo Digital Scales", title);
    c.rect(40, 160, 600, 420, platform::Color{14, 20, 32}, 0.85);
    c.rect(40, 160, 600, 420, platform::Color{127, 142, 166}, 1, true);
    platform::TextStyle readout;
    readout.font = platform::Font::readout;
    readout.halign = platform::HAlign::center;
    readout.valign = platform::VAlign::middle;
    c.text(320, 290, "12.34 g", readout);
    platform::TextStyle body;
    body.wrap_width = 520;
    c.text(60, 460, "Place the object gently in the middle of the screen and wait until the reading settles.#Tap Tare to zero.",
           body);
    for (int i = 0; i < 6; ++i) {
        // Integer division picks the row and the remainder the column, giving three rows of two: i
        // = 3 lands at x 340, y 620 + 130 = 750.
        const double y = 620 + (i / 2) * 130, x = i % 2 ? 340 : 40;
        c.rect(x, y, x + 260, y + 100, platform::Color{46, 56, 74});
        platform::TextStyle label;
        label.halign = platform::HAlign::center;
        label.valign = platform::VAlign::middle;
        c.text(x + 130, y + 50, i % 2 ? "Settings" : "Calibrate", label);
    }
    // The sub-image cycles through 0 to 7, so frame 9 draws sub-image 1.
    c.sprite(art::find("spr_loadanim"), static_cast<int>(frame % 8), 320, 1040);
    c.line(40, 140, 600, 140, platform::Color{95, 211, 255}, 2);
    c.circle(600, 110, 12, platform::Color{95, 211, 255});
    // A modal number entry over it all.
    c.rect(0, 0, 640, 1137, platform::colors::black, 0.6);
    // The panel comes after the full-screen rectangle at 0.6 alpha, which would otherwise darken
    // it too.
    c.rect(40, 400, 600, 700, platform::Color{27, 34, 48});
    platform::TextStyle prompt = body;
    prompt.halign = platform::HAlign::center;
    c.text(320, 432, "Enter the calibration weight in grams", prompt);
    c.rect(72, 500, 568, 564, platform::Color{14, 20, 32});
    c.text(86, 520, "6000|", body);
    c.rect(72, 596, 312, 668, platform::Color{46, 56, 74});
    c.rect(328, 596, 568, 668, platform::Color{40, 132, 196});
    // The list is returned by value, so it outlives the local canvas that recorded it.
    return c.ops();
}

// Times drawing alone: the ops are built once before the loop and reused, while
// BM_BuildTypicalScreen measures the building.
void render_frames(benchmark::State& state, int out_w) {
    // The height follows the 640:1137 view with the fraction dropped, so a width of 450 gives 799.
    const int out_h = static_cast<int>(out_w * 1137 / 640);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, out_w, out_h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::FrameRenderer frame(renderer);
        const auto ops = typical_screen(0);
        // The scene keeps the address of ops, which must therefore stay alive and in place until
        // the loop ends.
        sdl::FrameScene scene{&ops, 0, 0, 640, 1137, art::find("bg_classic"), platform::colors::black};
        const SDL_Rect target{0, 0, out_w, out_h};
        frame.render(scene, target);  // rasterise the art and type once, as the window's first frame does
        for (auto _ : state) {
            frame.render(scene, target);
            SDL_RenderPresent(renderer);
        }
        state.counters["ops"] = static_cast<double>(ops.size());
    }
    // The FrameRenderer left scope above, while its renderer still existed; the surface is freed
    // last because the software renderer draws into it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_RenderFrame640(benchmark::State& state) { render_frames(state, 640); }
void BM_RenderFrame450(benchmark::State& state) { render_frames(state, 450); }
BENCHMARK(BM_RenderFrame640)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame450)->Unit(benchmark::kMillisecond);

// Measures the whole round of making a surface, drawing the scene into it and freeing it, with no
// window renderer or present call involved.
void BM_ScreenshotSurface(benchmark::State& state) {
    const auto ops = typical_screen(0);
    sdl::FrameScene scene{&ops, 0, 0, 640, 1137, art::find("bg_classic"), platform::colors::black};
    // One surface is made and freed untimed, which keeps first-call costs out of the figures. The
    // caller owns each returned surface and has to free it.
    SDL_FreeSurface(sdl::render_to_surface(scene));
    for (auto _ : state) SDL_FreeSurface(sdl::render_to_surface(scene));
}
BENCHMARK(BM_ScreenshotSurface)->Unit(benchmark::kMillisecond);

void BM_BuildTypicalScreen(benchmark::State& state) {
    std::int64_t f = 0;
    // The frame number rises each iteration, so the sprite's sub-image varies, and DoNotOptimize
    // keeps the unused list from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(typical_screen(++f));
}
BENCHMARK(BM_BuildTypicalScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
