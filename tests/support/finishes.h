// Runs a piece of code in a child process that is stopped at the hang limit, for tests of code
// that once hung for ever: a hang then fails the one test instead of stalling the whole run.
#pragma once

#include <csignal>
#include <functional>

#include "support/wait_until.h"

#include <sys/wait.h>
#include <unistd.h>

namespace quillo::testing_support {

// True when `work` returned, short of the hang limit, and it returned true.
inline bool finishes(const std::function<bool()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(static_cast<unsigned>(kHangLimit.count()));
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quillo::testing_support
