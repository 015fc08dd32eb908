// The runner's shortcut words: what they refuse and how they fail, each at its own line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/quillo-sim/simulation.h"
#include "support/temp_folder.h"

namespace quillo::sim {
namespace {

struct WordCase {
    std::vector<std::string> lines;  // all but the last succeed
    Outcome last;
    // Written without the "line N: " in front, which the test adds from its own count.
    std::string message;
};

TEST(ShortcutWords, RefuseOrFailAtTheirLine) {
    const WordCase cases[] = {
        {{"start", "boot-to-main"}, Outcome::malformed, "'boot-to-main' is a set-up command: it goes before 'start'"},
        {{"boot-to-main ten"}, Outcome::malformed, "boot-to-main's limit is a whole number"},
        {{"boot-to-main 1"}, Outcome::expect_failed,
         "boot-to-main (until-room room0 1): until-room room0: expected the screen room0 within 1 frames, the "
         "screen is loadroom"},
        {{"boot-to-main", "tap-row Grams"}, Outcome::expect_failed,
         "tap-row Grams: expected a list row \"Grams\" on the screen, there is none"},
        {{"tap-row Grams"}, Outcome::malformed, "'tap-row' needs the app started: put 'start' first"},
    };
    for (const WordCase& c : cases) {
        // Each case gets a new folder and Simulation, so neither a started app nor stored settings
        // carry over to the next.
        testing_support::TempFolder folder;
        std::ostringstream out, err;
        Simulation sim(folder.path().string(), out, err);
        int line_no = 0;
        for (std::size_t i = 0; i + 1 < c.lines.size(); ++i)
            ASSERT_EQ(sim.execute(++line_no, c.lines[i]), Outcome::ok) << err.str();
        EXPECT_EQ(sim.execute(++line_no, c.lines.back()), c.last) << c.lines.back();
        // The whole error output is compared, so the earlier lines must have written nothing to it
        // and the failing line just this one message.
        EXPECT_EQ(err.str(), "line " + std::to_string(line_no) + ": " + c.message + "\n");
    }
}

}  // namespace
}  // namespace quillo::sim
