// A scenario run: the real app on the headless platform, driven line by line by the commands
// of a scenario, answering with JSON snapshots. The contract is README.md's "quillo-sim".
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assembly/host.h"
#include "engine/engine.h"
#include "platform/headless/headless_platform.h"

namespace quillo::sim {

enum class Outcome { ok = 0, expect_failed = 1, malformed = 2 };

// Why a line stopped the run, and with which exit status.
struct Failure {
    Outcome outcome;
    std::string message;
};
inline Failure malformed(std::string message) { return {Outcome::malformed, std::move(message)}; }
inline Failure failed(std::string message) { return {Outcome::expect_failed, std::move(message)}; }

class Simulation {
public:
    Simulation(std::string data_dir, std::ostream& out, std::ostream& err);
    ~Simulation();

    // Runs every line of the stream; stops at the first failure.
    Outcome run(std::istream& in);
    // One line of a scenario (line_no only names it in messages).
    Outcome execute(int line_no, const std::string& line);

    nlohmann::json snapshot() const;
    bool started() const { return host_ != nullptr; }
    platform::headless::HeadlessPlatform& platform() { return *platform_; }
    engine::Engine* engine() { return engine_; }
    // The app's host while the app runs (nullptr before `start`).
    assembly::Host* host() { return host_.get(); }

private:
    // One scenario line: its verb, its blank-separated arguments and the rest after the verb.
    struct Line {
        const std::string& verb;
        const std::vector<std::string>& args;
        const std::string& rest;
    };
    using Result = std::optional<Failure>;

    void launch();
    // A fault the app reported since the last line, as the line's failure.
    Result new_fault();
    void run_frames(long n);
    // Finds the line's command in the table (commands.cpp), checks when it may stand and its
    // argument count, and runs its handler.
    Result command(const Line& line);

    // One handler per command (the table in commands.cpp names them).
    // Set-up and launches (setup_commands.cpp)
    Result os(const Line&);
    Result device_name(const Line&);
    Result tablet(const Line&);
    Result reduced_motion(const Line&);
    Result android_release(const Line&);
    Result android_version(const Line&);
    Result display(const Line&);
    Result drawing_area_top(const Line&);
    Result year(const Line&);
    Result seed(const Line&);
    Result network(const Line&);
    Result camera_permission(const Line&);
    Result ini(const Line&);
    Result ini_raw(const Line&);
    Result start(const Line&);
    Result restart(const Line&);
    // Running and input (input_commands.cpp)
    Result frames(const Line&);
    Result seconds(const Line&);
    Result until_room(const Line&);
    Result quit(const Line&);
    Result tilt(const Line&);
    Result press(const Line&);
    Result move(const Line&);
    Result release(const Line&);
    Result tap(const Line&);
    Result rpress(const Line&);
    Result key(const Line&);
    // The outside world (world_commands.cpp)
    Result dialog(const Line&);
    Result numbered_dialog(const Line&);
    Result http(const Line&);
    Result image(const Line&);
    Result webview_title(const Line&);
    Result push(const Line&);
    Result photo(const Line&);
    Result video_ad(const Line&);
    // Checking (check_commands.cpp)
    Result dump(const Line&);
    Result expect(const Line&);
    Result expect_text(const Line&);
    Result expect_no_text(const Line&);
    Result expect_text_contains(const Line&);
    Result screenshot(const Line&);
    // Shortcuts for common sequences (shortcut_commands.cpp)
    Result boot_to_main(const Line&);
    Result tap_row(const Line&);

    // Shared by handlers: where a finger command points (view coordinates), answering a
    // dialog, and the drawn-text checks.
    Result finger_place(const Line& line, double& vx, double& vy);
    void touch(platform::InputEvent::Kind kind, double vx, double vy);
    Result finger(const Line& line, platform::InputEvent::Kind kind);
    void tap_at(double vx, double vy);
    Result run_lines(const std::string& word, const std::vector<std::string>& lines);
    Result answer_dialog(const Line& line, platform::Handle id);
    Result drawn_text(const Line& line, bool wanted, bool part);
    const engine::Instance* address(const std::string& name) const;
    nlohmann::json instance_json(const engine::Instance& inst) const;

    std::string data_dir_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<platform::headless::HeadlessPlatform> platform_;
    std::unique_ptr<assembly::Host> host_;
    engine::Engine* engine_ = nullptr;  // the host's, while the app runs
    double tilt_ = 0;
};

}  // namespace quillo::sim
