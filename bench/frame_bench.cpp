// The runtime's cost of one frame: a screen of 50 instances, each with a running timer, a step
// and a draw into the recording surface.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "assembly/host.h"
#include "engine/engine.h"
#include "platform/headless/headless_platform.h"

namespace {

using namespace quillo;

class Busy final : public engine::Instance {
public:
    explicit Busy(engine::Engine& e) : Instance(e, "busy") { set_sprite("spr_loadanim"); image_speed = 0.1; }
    engine::Timer beat_timer{*this, 0, [this] { beat_timer.set(30); }};
    void on_create() override { beat_timer.set(30); }
    void on_step() override { angle += 5; }
    void on_draw(platform::Canvas& c) override {
        draw_self(c);
        c.rect(x - 10, y - 10, x + 10, y + 10, platform::colors::silver, 0.8);
    }
};

void BM_FrameOf50Instances(benchmark::State& state) {
    platform::FixedTextMetrics metrics;
    platform::headless::HeadlessPlatform platform(std::filesystem::temp_directory_path().string(), metrics);
    assembly::Host host(platform);  // the app's own screens are not registered
    engine::Engine& engine = host.engine();
    engine.register_room("bench", [](engine::Engine& e) {
        for (int i = 0; i < 50; ++i) e.create<Busy>(10.0 * i, 20.0 * i, e);
    });
    engine.start("bench");
    for (auto _ : state) {
        host.frame();
        benchmark::DoNotOptimize(engine.canvas().ops().data());
    }
}
BENCHMARK(BM_FrameOf50Instances);

}  // namespace
