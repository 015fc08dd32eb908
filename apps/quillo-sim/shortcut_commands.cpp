// Words that stand for what many scenarios spell out line by line: launching a returning user
// straight to the main screen, and tapping a row of the open pick-list by its text.
#include <string>

#include "apps/quillo-sim/scenario_words.h"
#include "apps/quillo-sim/simulation.h"

namespace quillo::sim {

// Runs the lines as a scenario would, stopping at the first that fails.
Simulation::Result Simulation::run_lines(const std::string& word, const std::vector<std::string>& lines) {
    for (const std::string& text : lines) {
        const Words w = split_words(text);
        Result failure = command(Line{w.verb, w.args, w.rest});
        if (!failure) failure = new_fault();
        if (failure) {
            failure->message = word + " (" + text + "): " + failure->message;
            return failure;
        }
    }
    return std::nullopt;
}

// A returning user with ads off: help already seen, the first reply empty, then the main
// screen. The limit is until-room's.
Simulation::Result Simulation::boot_to_main(const Line& line) {
    std::string limit = "60";
    if (!line.args.empty()) {
        if (!parse_count(line.args[0])) return malformed("boot-to-main's limit is a whole number");
        limit = line.args[0];
    }
    return run_lines("boot-to-main", {"ini User firstrunhelp shown", "ini User disableads 1", "start", "http ok",
                                      "until-room room0 " + limit});
}

// The row as a screen reader sees it: the middle of its part below the list's title band.
Simulation::Result Simulation::tap_row(const Line& line) {
    const std::string text = text_argument(line.rest);
    for (const platform::SemanticNode& node : engine_->semantics().nodes)
        if (node.role == platform::Role::list_item && node.name == text) {
            tap_at(node.centre_x(), node.centre_y());
            return std::nullopt;
        }
    return failed("tap-row " + text + ": expected a list row \"" + text + "\" on the screen, there is none");
}

}  // namespace quillo::sim
