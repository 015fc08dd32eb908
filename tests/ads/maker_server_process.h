// tools/maker-server run as a child process for one test: started on a free port of 127.0.0.1,
// its request log read line by line, stopped with the test. Skips the test when Python is
// missing.
#pragma once

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/wait_until.h"

extern char** environ;

namespace quillo::ads::testing {

class MakerServerProcess {
public:
    explicit MakerServerProcess(std::vector<std::string> options = {}) {
        std::vector<std::string> args = {"python3", std::string(QUILLO_SOURCE_DIR) + "/tools/maker-server/maker_server.py",
                                         "--port", "0"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        fd_ = out[0];
        const std::string first = next_line();
        const std::string prefix = "listening on ";
        if (first.rfind(prefix, 0) == 0) base_ = first.substr(prefix.size());
    }
    ~MakerServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }
    MakerServerProcess(const MakerServerProcess&) = delete;
    MakerServerProcess& operator=(const MakerServerProcess&) = delete;

    bool up() const { return !base_.empty(); }
    // "http://127.0.0.1:PORT"
    const std::string& base() const { return base_; }

    // The next line the server printed, waiting for it; empty when its output ended (or at the hang limit).
    std::string next_line() {
        const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangLimit;
        for (;;) {
            const auto nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (fd_ < 0 || left.count() <= 0) return {};
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
            char chunk[512];
            const ssize_t n = read(fd_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // Every request line logged until one starts with `prefix`.
    bool saw_request(const std::string& prefix) {
        for (std::string line = next_line(); !line.empty(); line = next_line())
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }

private:
    pid_t pid_ = 0;
    int fd_ = -1;
    std::string buffer_;
    std::string base_;
};

// Repeats `step` until `done` holds; false only at the hang limit.
template <class Step, class Done>
bool pump_until(Step step, Done done) {
    return testing_support::wait_until(done, step);
}

}  // namespace quillo::ads::testing
