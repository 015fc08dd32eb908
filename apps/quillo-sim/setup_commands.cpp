// Set-up: the device the app believes it runs on and the settings file, then the launches.
#include "apps/quillo-sim/scenario_words.h"
#include "apps/quillo-sim/simulation.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "shell/profile.h"

namespace quillo::sim {

namespace {

// yes/no and up/down words; nullopt for anything else.
std::optional<bool> either(const std::string& word, const char* yes, const char* no) {
    // The match is exact, including case: "Yes" is neither word and gives nullopt.
    if (word == yes) return true;
    if (word == no) return false;
    return std::nullopt;
}

}  // namespace

Simulation::Result Simulation::os(const Line& line) {
    auto os = platform::os_from_name(line.args[0]);
    if (!os) return malformed("os takes android, ios, windows or winphone");
    // The set-up commands write into platform_->setup, which restart copies to the next platform,
    // so a value lasts across launches until another line changes it.
    platform_->setup.os = *os;
    return std::nullopt;
}

Simulation::Result Simulation::device_name(const Line& line) {
    // Takes the rest of the line, not args[0], so a name such as Big Tablet needs no quotes.
    platform_->setup.device_name = text_argument(line.rest);
    return std::nullopt;
}

Simulation::Result Simulation::tablet(const Line& line) {
    auto on = either(line.args[0], "yes", "no");
    // Tests whether a word was recognised, not whether it was yes: "no" gives an optional holding
    // false, which passes here. The other two-word commands rely on the same difference.
    if (!on) return malformed("tablet takes yes or no");
    platform_->setup.tablet = *on;
    return std::nullopt;
}

Simulation::Result Simulation::reduced_motion(const Line& line) {
    auto on = either(line.args[0], "yes", "no");
    if (!on) return malformed("reduced-motion takes yes or no");
    platform_->setup.reduced_motion = *on;
    return std::nullopt;
}

Simulation::Result Simulation::android_release(const Line& line) {
    // Handed over as text and never read as a number, so a release such as 4.4.2 stands.
    platform_->setup.android_release = text_argument(line.rest);
    return std::nullopt;
}

Simulation::Result Simulation::android_version(const Line& line) {
    platform_->setup.android_version = text_argument(line.rest);
    return std::nullopt;
}

Simulation::Result Simulation::display(const Line& line) {
    auto w = parse_count(line.args[0]), h = parse_count(line.args[1]);
    if (!w || !h) return malformed("display takes a width and a height");
    // The casts cannot overflow, since parse_count stops at 1e9, which fits a 32-bit int. Zero is
    // accepted for either side.
    platform_->setup.display_w = static_cast<int>(*w), platform_->setup.display_h = static_cast<int>(*h);
    return std::nullopt;
}

Simulation::Result Simulation::drawing_area_top(const Line& line) {
    auto v = parse_count(line.args[0]);
    if (!v) return malformed("drawing-area-top takes a whole number");
    platform_->setup.drawing_area_top = static_cast<int>(*v);
    return std::nullopt;
}

Simulation::Result Simulation::year(const Line& line) {
    auto v = parse_count(line.args[0]);
    if (!v) return malformed("year takes a whole number");
    platform_->setup.year = static_cast<int>(*v);
    return std::nullopt;
}

Simulation::Result Simulation::seed(const Line& line) {
    auto v = parse_seed(line.args[0]);
    // parse_seed is used because parse_count would refuse anything above 1e9.
    if (!v) return malformed("seed takes a whole number from 0 to 18446744073709551615");
    platform_->setup.seed = *v;
    return std::nullopt;
}

Simulation::Result Simulation::network(const Line& line) {
    auto up = either(line.args[0], "up", "down");
    if (!up) return malformed("network takes up or down");
    platform_->setup.network = *up;
    return std::nullopt;
}

Simulation::Result Simulation::camera_permission(const Line& line) {
    auto granted = either(line.args[0], "yes", "no");
    if (!granted) return malformed("camera-permission takes yes or no");
    platform_->setup.camera_permission = *granted;
    return std::nullopt;
}

Simulation::Result Simulation::ini(const Line& line) {
    // The rest still begins with the section and the key, so two words are skipped: "User nick Ann
    // Lee" stores "Ann Lee" under nick. With no value after the key, the stored text is empty.
    const std::string value = text_argument(tail(line.rest, 2));
    shell::Profile profile(*platform_);
    profile.write_string(line.args[0], line.args[1], value);
    return std::nullopt;
}

Simulation::Result Simulation::ini_raw(const Line& line) {
    auto old = platform_->storage().read_file(shell::kProfileFile).value_or("");
    platform_->storage().write_file(shell::kProfileFile, old + text_argument(line.rest) + "\n");
    return std::nullopt;
}

Simulation::Result Simulation::start(const Line&) {
    // A second launch here would replace the host without the orderly teardown that restart does.
    if (started()) return malformed("the app has already started (use 'restart' for a new launch)");
    launch();
    return std::nullopt;
}

// A new launch with the same data folder and set-up.
Simulation::Result Simulation::restart(const Line&) {
    if (!started()) return malformed("restart needs a started app");
    // Copied out first, because the set-up belongs to the platform that is about to be replaced.
    const auto kept = platform_->setup;
    // The order matters: engine_ points into the host, and the host was built on *platform_. The
    // pointer is cleared, then the host goes, and only then is the platform replaced.
    engine_ = nullptr;
    host_.reset();
    // The same data folder means that files written by the earlier launch are there for the next
    // one. Apart from the folder, only the set-up and the tilt are carried over.
    platform_ = std::make_unique<platform::headless::HeadlessPlatform>(data_dir_, platform::sdl::shared_text_metrics());
    platform_->setup = kept;
    // The tilt is not part of the set-up, so it is passed on separately, before the launch.
    platform_->set_tilt(tilt_);
    launch();
    return std::nullopt;
}

}  // namespace quillo::sim
