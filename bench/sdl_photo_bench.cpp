// What a photo costs the window while the visual scale loads it: the 7200 x 7200 GIF and
// progressive JPEG of the decoder's corpus (52 megapixels each in a small file), a progressive JPEG
// of 100 scans at the photo limit (4096 x 4096) and a phone's usual 12-megapixel photo (a PNG of
// 4032 x 3024). Each is copied to the photo path and loaded by the photo-load step, frames running
// (the app's, each drawn whole on SDL's software renderer) until the photo has come. Counters: the
// process's peak resident memory meanwhile (and how much above what it held before that is), the
// longest frame and the frames run, and the photo kept (its width and height; 0 when refused,
// with the message shown).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "assembly/host.h"
#include "bench/peak_memory.h"
#include "engine/engine.h"
#include "platform/sdl/render/frame_renderer.h"
#include "platform/sdl/sdl_platform.h"
#include "scales/visual/photo_backdrop.h"
#include "scales/visual/photo_capture.h"
#include "shell/app.h"

namespace {

using namespace quillo;
namespace fs = std::filesystem;

const char* const kPhotos[] = {"hostile_gif_7200_square.gif", "hostile_jpeg_7200_square_100_scans.jpg",
                               "photo_jpeg_4096_square_100_scans.jpg", "photo_png_4032x3024.png"};

// The pictures the decoder's corpus does not hold: one at the photo limit, one as a phone takes it.
std::string made_photo(const fs::path& folder, const std::string& name) {
    const fs::path file = folder / name;
    if (name.rfind("hostile_", 0) == 0) return (fs::path(QUILLO_SOURCE_DIR) / "fuzz/corpus/picture_decoder" / name).string();
    if (name == "photo_png_4032x3024.png") {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4032, 3024, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF4080C0u);
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    } else {
        const std::string make = "python3 -c \"import sys; sys.path.insert(0, '" QUILLO_SOURCE_DIR
                                 "/tests/platform'); import make_hostile_pictures as m; "
                                 "open(sys.argv[1], 'wb').write(m.jpeg(4096, 4096, True, 98, 3))\" " + file.string();
        if (std::system(make.c_str()) != 0) return {};
    }
    return file.string();
}

void BM_PhotoLoadOnTheWindow(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("quillo-photo-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string source = made_photo(folder, kPhotos[state.range(0)]);
    state.SetLabel(kPhotos[state.range(0)]);
    if (source.empty() || !fs::exists(source)) {
        state.SkipWithError("the photo could not be made");
        return;
    }
    platform::sdl::SdlSetup setup;
    setup.os = platform::Os::android;
    setup.data_dir = folder.string();
    setup.use_sensor = false;
    platform::sdl::SdlPlatform plat(setup, nullptr);
    assembly::Host host(plat);
    engine::Engine& engine = host.engine();
    shell::App& app = host.app();
    app.state.camera_filepath = plat.storage().external_storage_path() + "/CameraQL";
    visual::PhotoBackdrop* holder = nullptr;
    engine.register_room("holder", [&](engine::Engine& e) { holder = &e.create<visual::PhotoBackdrop>(0, 0, app); });
    engine.start("holder");
    const std::string photo = plat.resolve(app.state.camera_filepath + "/" + app.state.camera_filename);
    fs::create_directories(fs::path(photo).parent_path());

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, platform::kViewWidth, platform::kViewHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    double longest_ms = 0, frames = 0, kept_w = 0, kept_h = 0, refused = 0;
    bench::PeakMemory memory;
    {
        platform::sdl::FrameRenderer painter(renderer);
        const SDL_Rect target{0, 0, platform::kViewWidth, platform::kViewHeight};
        auto frame = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            host.frame();
            painter.render(host.scene(), target, &plat.picture_store());
            longest_ms = std::max(longest_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            ++frames;
        };
        for (auto _ : state) {
            fs::copy_file(source, photo, fs::copy_options::overwrite_existing);
            longest_ms = frames = 0;
            memory = bench::peak_memory_of([&] {
                visual::photo_load(app, *holder);
                do frame();
                while (holder->loading.pending());
                frame();  // the frame after, with the photo or the message
            });
            int w = 0, h = 0;
            const bool kept = plat.pictures().picture_size(holder->slots[visual::PhotoBackdrop::kPhoto], w, h);
            kept_w = kept ? w : 0, kept_h = kept ? h : 0;
            refused = plat.overlay().active() ? 1 : 0;
            if (plat.overlay().active()) plat.overlay().key(platform::common::DialogOverlay::Key::enter);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    state.counters["peak_MiB"] = memory.peak_mib;
    state.counters["added_MiB"] = memory.peak_mib - memory.before_mib;
    state.counters["longest_frame_ms"] = longest_ms;
    state.counters["frames"] = frames;
    state.counters["kept_w"] = kept_w;
    state.counters["kept_h"] = kept_h;
    state.counters["message"] = refused;
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_PhotoLoadOnTheWindow)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
