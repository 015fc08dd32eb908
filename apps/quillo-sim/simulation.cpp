#include "apps/quillo-sim/simulation.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <string_view>

#include "apps/quillo-sim/scenario_words.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "shell/profile.h"

namespace quillo::sim {

Simulation::Simulation(std::string data_dir, std::ostream& out, std::ostream& err)
    : data_dir_(std::move(data_dir)), out_(out), err_(err) {
    platform_ = std::make_unique<platform::headless::HeadlessPlatform>(data_dir_, platform::sdl::shared_text_metrics());
}

Simulation::~Simulation() = default;

Outcome Simulation::run(std::istream& in) {
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        const Outcome o = execute(line_no, line);
        if (o != Outcome::ok) return o;
    }
    return Outcome::ok;
}

Outcome Simulation::execute(int line_no, const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return Outcome::ok;
    Words w = split_words(line.substr(first));
    std::optional<Failure> failure = command(Line{w.verb, w.args, w.rest});
    if (!failure) failure = new_fault();
    if (!failure) return Outcome::ok;
    err_ << "line " << line_no << ": " << failure->message << "\n";
    err_.flush();
    return failure->outcome;
}

void Simulation::launch() {
    host_ = std::make_unique<assembly::Host>(*platform_);
    engine_ = &host_->engine();
    host_->launch();
}

Simulation::Result Simulation::new_fault() {
    const auto& faults = platform_->faults();
    if (faults.empty()) return std::nullopt;
    return failed("the app reported a fault: " + faults.front());
}

void Simulation::run_frames(long n) {
    for (long i = 0; i < n && !engine_->ended(); ++i) {
        platform_->advance_frame();
        engine_->frame();
    }
}


const engine::Instance* Simulation::address(const std::string& name) const {
    if (!engine_) return nullptr;
    const engine::Box view{engine_->view.x, engine_->view.y, engine_->view.x + engine_->view.w,
                           engine_->view.y + engine_->view.h};
    const engine::Instance* any = nullptr;
    const engine::Instance* invisible_in_view = nullptr;
    for (const auto& p : engine_->instances()) {
        if (p->destroyed() || p->name() != name) continue;
        if (!any) any = p.get();
        if (!p->bbox().overlaps(view)) continue;
        if (p->visible) return p.get();
        if (!invisible_in_view) invisible_in_view = p.get();
    }
    return invisible_in_view ? invisible_in_view : any;
}

Simulation::Result Simulation::command(const Line& line) {
    // When a command may stand: set-up only before the launch, the rest once the app runs.
    enum class When { before_start, any_time, after_start };
    struct Entry {
        Result (Simulation::*run)(const Line&);
        When when;
    };
    static const std::map<std::string_view, Entry> table = {
        {"os", {&Simulation::setup_command, When::before_start}},
        {"device-name", {&Simulation::setup_command, When::before_start}},
        {"tablet", {&Simulation::setup_command, When::before_start}},
        {"android-release", {&Simulation::setup_command, When::before_start}},
        {"android-version", {&Simulation::setup_command, When::before_start}},
        {"display", {&Simulation::setup_command, When::before_start}},
        {"drawing-area-top", {&Simulation::setup_command, When::before_start}},
        {"year", {&Simulation::setup_command, When::before_start}},
        {"seed", {&Simulation::setup_command, When::before_start}},
        {"camera-permission", {&Simulation::setup_command, When::any_time}},
        {"network", {&Simulation::setup_command, When::any_time}},
        {"ini", {&Simulation::setup_command, When::any_time}},
        {"ini-raw", {&Simulation::setup_command, When::any_time}},
        {"start", {&Simulation::launch_command, When::any_time}},
        {"restart", {&Simulation::launch_command, When::any_time}},
        {"frames", {&Simulation::running_command, When::after_start}},
        {"seconds", {&Simulation::running_command, When::after_start}},
        {"until-room", {&Simulation::running_command, When::after_start}},
        {"quit", {&Simulation::running_command, When::after_start}},
        {"tilt", {&Simulation::input_command, When::any_time}},
        {"press", {&Simulation::input_command, When::after_start}},
        {"move", {&Simulation::input_command, When::after_start}},
        {"release", {&Simulation::input_command, When::after_start}},
        {"tap", {&Simulation::input_command, When::after_start}},
        {"rpress", {&Simulation::input_command, When::after_start}},
        {"key", {&Simulation::input_command, When::after_start}},
        {"dialog", {&Simulation::world_command, When::after_start}},
        {"http", {&Simulation::world_command, When::after_start}},
        {"image", {&Simulation::world_command, When::after_start}},
        {"webview-title", {&Simulation::world_command, When::after_start}},
        {"push", {&Simulation::world_command, When::after_start}},
        {"photo", {&Simulation::world_command, When::after_start}},
        {"video-ad", {&Simulation::world_command, When::after_start}},
        {"dump", {&Simulation::check_command, When::any_time}},
        {"expect", {&Simulation::check_command, When::any_time}},
        {"expect-text", {&Simulation::check_command, When::after_start}},
        {"expect-no-text", {&Simulation::check_command, When::after_start}},
        {"expect-text-contains", {&Simulation::check_command, When::after_start}},
        {"screenshot", {&Simulation::check_command, When::after_start}},
    };
    const std::string_view verb = line.verb.rfind("dialog#", 0) == 0 ? std::string_view("dialog") : line.verb;
    const auto it = table.find(verb);
    if (it == table.end()) return malformed("unknown command '" + line.verb + "'");
    if (it->second.when == When::before_start && started())
        return malformed("'" + line.verb + "' is a set-up command: it goes before 'start'");
    if (it->second.when == When::after_start && !started())
        return malformed("'" + line.verb + "' needs the app started: put 'start' first");
    return (this->*it->second.run)(line);
}

// Set-up: the device the app believes it runs on, and the settings file before a launch.
Simulation::Result Simulation::setup_command(const Line& line) {
    const std::string& verb = line.verb;
    const std::vector<std::string>& a = line.args;
    const std::string& rest = line.rest;
    auto& setup = platform_->setup;
    if (verb == "os") {
        auto os = a.size() == 1 ? platform::os_from_name(a[0]) : std::nullopt;
        if (!os) return malformed("os takes android, ios, windows or winphone");
        setup.os = *os;
    } else if (verb == "device-name") {
        setup.device_name = text_argument(rest);
    } else if (verb == "tablet") {
        if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return malformed("tablet takes yes or no");
        setup.tablet = a[0] == "yes";
    } else if (verb == "android-release") {
        setup.android_release = text_argument(rest);
    } else if (verb == "android-version") {
        setup.android_version = text_argument(rest);
    } else if (verb == "display") {
        auto w = a.size() == 2 ? parse_count(a[0]) : std::nullopt;
        auto h = a.size() == 2 ? parse_count(a[1]) : std::nullopt;
        if (!w || !h) return malformed("display takes a width and a height");
        setup.display_w = static_cast<int>(*w), setup.display_h = static_cast<int>(*h);
    } else if (verb == "drawing-area-top" || verb == "year") {
        auto v = a.size() == 1 ? parse_count(a[0]) : std::nullopt;
        if (!v) return malformed(verb + " takes a whole number");
        (verb == "year" ? setup.year : setup.drawing_area_top) = static_cast<int>(*v);
    } else if (verb == "seed") {
        auto v = a.size() == 1 ? parse_seed(a[0]) : std::nullopt;
        if (!v) return malformed("seed takes a whole number from 0 to 18446744073709551615");
        setup.seed = *v;
    } else if (verb == "network") {
        if (a.size() != 1 || (a[0] != "up" && a[0] != "down")) return malformed("network takes up or down");
        setup.network = a[0] == "up";
    } else if (verb == "camera-permission") {
        if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return malformed("camera-permission takes yes or no");
        setup.camera_permission = a[0] == "yes";
    } else if (verb == "ini") {
        if (a.size() < 3) return malformed("ini takes SECTION KEY VALUE");
        const std::string value = text_argument(tail(rest, 2));
        shell::Profile ini(*platform_);
        ini.write_string(a[0], a[1], value);
    } else if (verb == "ini-raw") {
        auto old = platform_->read_file(shell::kProfileFile).value_or("");
        platform_->write_file(shell::kProfileFile, old + text_argument(rest) + "\n");
    }
    return std::nullopt;
}

// start and restart: a launch of the app, the second with the same data folder and set-up.
Simulation::Result Simulation::launch_command(const Line& line) {
    const std::string& verb = line.verb;
    if (verb == "start") {
        if (started()) return malformed("the app has already started (use 'restart' for a new launch)");
        launch();
    } else if (verb == "restart") {
        if (!started()) return malformed("restart needs a started app");
        const auto kept = platform_->setup;
        engine_ = nullptr;
        host_.reset();
        platform_ = std::make_unique<platform::headless::HeadlessPlatform>(data_dir_, platform::sdl::shared_text_metrics());
        platform_->setup = kept;
        platform_->set_tilt(tilt_);
        launch();
    }
    return std::nullopt;
}

// Running frames, and ending the app as the system would.
Simulation::Result Simulation::running_command(const Line& line) {
    const std::string& verb = line.verb;
    const std::vector<std::string>& a = line.args;
    if (verb == "frames") {
        auto n = a.size() == 1 ? parse_count(a[0]) : std::nullopt;
        if (!n) return malformed("frames takes a whole number");
        run_frames(*n);
    } else if (verb == "seconds") {
        auto s = a.size() == 1 ? parse_number(a[0]) : std::nullopt;
        if (!s || *s < 0 || *s > 1e7) return malformed("seconds takes a number of seconds");
        run_frames(std::lround(*s * engine::kFrameRate));
    } else if (verb == "until-room") {
        if (a.empty() || a.size() > 2) return malformed("until-room takes NAME [MAX_FRAMES]");
        long limit = 3600;
        if (a.size() == 2) {
            auto n = parse_count(a[1]);
            if (!n) return malformed("until-room's limit is a whole number");
            limit = *n;
        }
        for (long i = 0; i < limit && engine_->room() != a[0] && !engine_->ended(); ++i) run_frames(1);
        if (engine_->room() != a[0])
            return failed("until-room " + a[0] + ": expected the screen " + a[0] + " within " + std::to_string(limit) +
                          " frames, the screen is " + engine_->room() + (engine_->ended() ? " (the app ended)" : ""));
    } else if (verb == "quit") {
        engine_->end_app();
    }
    return std::nullopt;
}

}  // namespace quillo::sim
