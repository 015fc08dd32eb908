// What the visual scale's turned copies of a 12-megapixel photo (4000 x 3000) cost, beside a
// plain memcpy of the same bytes twice: the two quarter turns alone (into ready buffers, as the
// memcpy), and the photo holder's whole path on the headless platform (surface made, both
// turns, both copies taken, surface freed), whose peak of pixels held is reported in photos.
#include <benchmark/benchmark.h>

#include <cstring>

#include "assembly/host.h"
#include "bench/flat_metrics.h"
#include "platform/headless/headless_platform.h"
#include "platform/common/turn_pixels.h"
#include "scales/visual/photo_backdrop.h"
#include "shell/app.h"

namespace {

using quillo::bench::FlatMetrics;

using quillo::platform::Pixels;

constexpr int kW = 4000, kH = 3000;

Pixels photo() { return quillo::platform::headless::HeadlessPlatform::photo_pixels(kW, kH); }

Pixels blank(int w, int h) {
    Pixels p;
    p.w = w, p.h = h;
    p.argb.assign(static_cast<std::size_t>(w) * h, 0u);
    return p;
}

void BM_Memcpy12MpTwice(benchmark::State& state) {
    const Pixels src = photo();
    Pixels a = blank(kH, kW), b = blank(kH, kW);
    const std::size_t bytes = src.argb.size() * sizeof(std::uint32_t);
    for (auto _ : state) {
        std::memcpy(a.argb.data(), src.argb.data(), bytes);
        std::memcpy(b.argb.data(), src.argb.data(), bytes);
        benchmark::DoNotOptimize(a.argb.data());
        benchmark::DoNotOptimize(b.argb.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_Memcpy12MpTwice)->Unit(benchmark::kMillisecond);

void BM_TurnedCopies12Mp(benchmark::State& state) {
    const Pixels src = photo();
    Pixels left = blank(kH, kW), right = blank(kH, kW);
    for (auto _ : state) {
        quillo::platform::draw_turned(src, left, 0, kW, 90);
        quillo::platform::draw_turned(src, right, kH, 0, 270);
        benchmark::DoNotOptimize(left.argb.data());
        benchmark::DoNotOptimize(right.argb.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * static_cast<std::int64_t>(src.argb.size()) *
                            4);
}
BENCHMARK(BM_TurnedCopies12Mp)->Unit(benchmark::kMillisecond);

// The holder's path: a new photo's copies made, the previous photo's three pictures released.
void BM_PhotoHolder12Mp(benchmark::State& state) {
    FlatMetrics metrics;
    quillo::platform::headless::HeadlessPlatform platform("/tmp", metrics);
    quillo::assembly::Host host(platform);
    quillo::engine::Engine& engine = host.engine();
    quillo::shell::App& app = host.app();
    quillo::visual::PhotoBackdrop* holder = nullptr;
    engine.register_room("holder", [&](quillo::engine::Engine& e) { holder = &e.create<quillo::visual::PhotoBackdrop>(0, 0, app); });
    engine.start("holder");
    const Pixels src = photo();
    for (auto _ : state) {
        state.PauseTiming();
        const int picture = platform.make_picture(src);
        state.ResumeTiming();
        holder->hold(picture);
    }
    state.counters["peak_photos_held"] =
        static_cast<double>(platform.peak_pixels_held()) / static_cast<double>(src.argb.size());
    state.counters["photos_held_after"] =
        static_cast<double>(platform.pixels_held()) / static_cast<double>(src.argb.size());
}
BENCHMARK(BM_PhotoHolder12Mp)->Unit(benchmark::kMillisecond);

}  // namespace
