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
    Result command(const Line& line);
    Result setup_command(const Line& line);
    Result launch_command(const Line& line);
    Result running_command(const Line& line);
    Result input_command(const Line& line);
    Result world_command(const Line& line);
    Result check_command(const Line& line);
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
