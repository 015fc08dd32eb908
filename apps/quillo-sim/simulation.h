// A scenario run: the real app on the headless platform, driven line by line by the commands
// of a scenario, answering with JSON snapshots. The contract is README.md's "quillo-sim".
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/random.h"
#include "shell/app.h"

namespace quillo::sim {

enum class Outcome { ok = 0, expect_failed = 1, malformed = 2 };

class Simulation {
public:
    Simulation(std::string data_dir, std::ostream& out, std::ostream& err);
    ~Simulation();

    // Runs every line of the stream; stops at the first failure.
    Outcome run(std::istream& in);
    // One line of a scenario (line_no only names it in messages).
    Outcome execute(int line_no, const std::string& line);

    nlohmann::json snapshot() const;
    bool started() const { return app_ != nullptr; }
    platform::headless::HeadlessPlatform& platform() { return *platform_; }
    engine::Engine* engine() { return engine_.get(); }

private:
    struct Failure {
        Outcome outcome;
        std::string message;
    };
    void launch();
    void run_frames(long n);
    void input_at(platform::InputEvent::Kind kind, const std::vector<std::string>& args, int line_no);
    std::optional<Failure> command(const std::string& verb, const std::vector<std::string>& words,
                                   const std::string& rest, int line_no);
    const engine::Instance* address(const std::string& name) const;
    nlohmann::json instance_json(const engine::Instance& inst) const;

    std::string data_dir_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<platform::headless::HeadlessPlatform> platform_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<shell::AppState> state_;
    shell::Config config_;
    platform::Random random_;
    std::unique_ptr<shell::App> app_;
    double tilt_ = 0;
};

}  // namespace quillo::sim
