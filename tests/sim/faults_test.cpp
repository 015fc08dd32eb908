// A mistake the app reports (an unknown screen or picture, a timer slot out of range) fails
// the scenario at the line where it happened, with exit status 1 and a message naming it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "apps/quillo-sim/simulation.h"
#include "support/temp_folder.h"

namespace quillo::sim {
namespace {

struct FaultCase {
    const char* what;
    std::function<void(engine::Engine&)> mistake;
};

TEST(SimulationFaults, AReportedFaultFailsTheLineAndNamesTheMistake) {
    const FaultCase cases[] = {
        {"unknown room 'nowhereroom'", [](engine::Engine& e) { e.goto_room("nowhereroom"); }},
        {"unknown picture 'spr_nothing'", [](engine::Engine& e) { e.instances().front()->set_sprite("spr_nothing"); }},
        {"timer 12 of loadob does not exist",
         [](engine::Engine& e) { engine::Timer stray(*e.find_named("loadob"), engine::kTimerCount, [] {}); }},
    };
    for (const auto& c : cases) {
        testing_support::TempFolder folder;
        std::ostringstream out, err;
        Simulation sim(folder.path().string(), out, err);
        ASSERT_EQ(sim.execute(1, "start"), Outcome::ok);
        ASSERT_EQ(sim.execute(2, "frames 2"), Outcome::ok) << err.str();
        c.mistake(*sim.engine());
        EXPECT_EQ(sim.execute(3, "frames 1"), Outcome::expect_failed) << c.what;
        EXPECT_EQ(err.str(), std::string("line 3: the app reported a fault: ") + c.what + "\n");
    }
}

}  // namespace
}  // namespace quillo::sim
