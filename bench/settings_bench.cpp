// What one settings store costs: open Profile.ini, write every key of section User, close
// (which parses, serializes and replaces the file on disk with fsync).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/flat_metrics.h"
#include "platform/headless/headless_platform.h"
#include "shell/profile.h"

namespace {

using quillo::bench::FlatMetrics;

using quillo::shell::Profile;

void write_every_user_key(Profile& ini) {
    ini.write_real("User", "disableads", 0);
    ini.write_string("User", "firstrunhelp", "shown");
    ini.write_real("User", "newtheme", 1);
    ini.write_string("User", "program_language", "EN");
    ini.write_string("User", "fcm_id", std::string(152, 'f'));
    ini.write_real("User", "showuninstallreason", 1);
    ini.write_string("User", "calweight", "6000");
    ini.write_string("User", "scaletype", "Digital");
    ini.write_string("User", "units", "Grams");
    ini.write_string("User", "sensitivity", "20");
    ini.write_string("User", "decimals", "2");
    ini.write_real("User", "calfactor", 512.3456789);
    ini.write_real("User", "stabilize_on", 1);
    ini.write_string("User", "fake1", "1500");
    ini.write_string("User", "fake2", "2500");
    ini.write_string("User", "fake3", "350.5");
    ini.write_string("User", "fake4", "0");
    ini.write_real("User", "randomfake", 0);
    ini.write_real("User", "calibrated_visual", 0.0123456789);
    ini.write_real("User", "visual_angle", 90);
    ini.write_real("User", "shown_vid_help_note", 0);
}

void BM_SettingsWriteAllUserKeys(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("quillo-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    FlatMetrics metrics;
    quillo::platform::headless::HeadlessPlatform platform(dir.string(), metrics);
    for (auto _ : state) {
        Profile ini(platform);
        write_every_user_key(ini);
        ini.close();
    }
    state.SetLabel(std::to_string(fs::file_size(dir / quillo::shell::kProfileFile)) + " bytes");
    fs::remove_all(dir);
}
BENCHMARK(BM_SettingsWriteAllUserKeys)->Unit(benchmark::kMicrosecond);

// What one read of a key costs when the file is large (a user's file grown to the size bound, of
// many lines): the file is read each time, but parsed only when its text changed.
void BM_SettingsReadOneKeyOfALargeFile(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("quillo-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::string text = "[User]\nunits=Ounce\n";
    for (int i = 0; text.size() < quillo::shell::kMaxProfileBytes - 64; ++i) text += "key" + std::to_string(i) + "=some value\n";
    { std::ofstream(dir / quillo::shell::kProfileFile, std::ios::binary) << text; }
    FlatMetrics metrics;
    quillo::platform::headless::HeadlessPlatform platform(dir.string(), metrics);
    for (auto _ : state) benchmark::DoNotOptimize(Profile(platform).read_string("User", "units", "Grams"));
    state.SetLabel(std::to_string(text.size()) + " bytes");
    fs::remove_all(dir);
}
BENCHMARK(BM_SettingsReadOneKeyOfALargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
