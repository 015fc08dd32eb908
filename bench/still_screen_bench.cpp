// The cost of one whole frame of the real main screen standing still (nothing moves, nothing
// is touched): the figure to hold against the same frame before the screen described itself,
// since a description that has not changed is only compared, never handed over.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "apps/quillo-sim/simulation.h"

namespace {

using namespace quillo;

void BM_StillMainScreenFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "quillo-bench-still";
    std::filesystem::create_directories(dir);
    std::ostringstream out, err;
    {
        sim::Simulation run(dir.string(), out, err);
        std::istringstream script(
            "os windows\nini User firstrunhelp shown\nini User calfactor 500\nini User disableads 1\nnetwork down\n"
            "start\nuntil-room room0 5000\nframes 600\n");
        if (run.run(script) != sim::Outcome::ok) {
            state.SkipWithError(("the main screen was not reached: " + err.str()).c_str());
            return;
        }
        engine::Engine& e = *run.engine();
        assembly::Host& host = *run.host();
        for (auto _ : state) {
            host.frame();
            benchmark::DoNotOptimize(e.canvas().ops().data());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StillMainScreenFrame);

}  // namespace
