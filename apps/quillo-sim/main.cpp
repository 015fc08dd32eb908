// quillo-sim: runs a scenario against the real app on the headless platform.
//     quillo-sim [--data-dir DIR] [SCENARIO_FILE]
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "apps/quillo-sim/simulation.h"

namespace fs = std::filesystem;

namespace {

// Returns the exit status for main to pass on; 2 is also the value of Outcome::malformed.
int usage(const char* msg) {
    std::cerr << "quillo-sim: " << msg << "\nusage: quillo-sim [--data-dir DIR] [SCENARIO_FILE]\n";
    return 2;
}

// A fresh folder under the system's temporary folder, removed when the run ends.
struct TempFolder {
    fs::path path;
    // Does not report failure itself: path stays empty when all 1000 names fail, and main has to
    // check it before use.
    TempFolder() {
        std::error_code ec;
        const fs::path base = fs::temp_directory_path(ec);
        for (int i = 0; i < 1000 && path.empty(); ++i) {
            fs::path candidate = base / ("quillo-sim-" + std::to_string(std::rand()) + "-" + std::to_string(i));
            // create_directory is true only when it made the folder. A name that already exists is
            // passed over, so the destructor cannot delete a folder that this run did not create.
            if (fs::create_directory(candidate, ec)) path = candidate;
        }
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing on a file system error. The path
        // is empty when no folder was made.
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string data_dir, scenario;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data-dir") {
            // The increment steps onto the option's value, so the loop does not read it again as a
            // scenario name.
            if (++i >= argc) return usage("--data-dir needs a folder");
            data_dir = argv[i];
        } else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: quillo-sim [--data-dir DIR] [SCENARIO_FILE]\n"
                         "Runs a scenario (standard input when no file is given) and prints a JSON line per dump.\n";
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return usage(("unknown option " + arg).c_str());
        } else if (scenario.empty()) {
            // A lone - also arrives here and later selects standard input, as giving no name does.
            scenario = arg;
        } else {
            return usage("only one scenario file");
        }
    }
    // Must come before TempFolder, whose names use rand. Mixing in the process id gives runs begun
    // in the same second different seeds.
    std::srand(static_cast<unsigned>(std::time(nullptr)) ^ static_cast<unsigned>(::getpid()));
    // Made only when no folder is given: a run that is killed (the settings kill test does that)
    // then leaves nothing behind in the system's temporary folder.
    std::optional<TempFolder> temp;
    if (data_dir.empty()) {
        temp.emplace();
        if (temp->path.empty()) return usage("cannot make a temporary data folder");
        data_dir = temp->path.string();
    } else {
        std::error_code ec;
        // The result of the creation is not looked at; the is_directory test below covers both a
        // failed creation and a path that is a plain file.
        fs::create_directories(data_dir, ec);
        if (!fs::is_directory(data_dir, ec)) return usage(("unusable --data-dir " + data_dir).c_str());
        // An existing folder may still refuse writes, so a file is opened in it as a test. The
        // inner scope closes that file before it is removed.
        const fs::path probe = fs::path(data_dir) / ".quillo-sim-probe";
        { std::ofstream f(probe); if (!f) return usage(("--data-dir " + data_dir + " is not writable").c_str()); }
        fs::remove(probe, ec);
        // Ties a relative folder to the current working directory now, so the simulation's path no
        // longer depends on it.
        data_dir = fs::absolute(data_dir, ec).string();
    }

    // Declared after temp, so it is destroyed first and the temporary folder outlasts the platform
    // that uses it.
    quillo::sim::Simulation sim(data_dir, std::cout, std::cerr);
    quillo::sim::Outcome outcome;
    if (scenario.empty() || scenario == "-") {
        outcome = sim.run(std::cin);
    } else {
        std::ifstream in(scenario);
        if (!in) return usage(("cannot read " + scenario).c_str());
        outcome = sim.run(in);
    }
    // The enum's values are the exit statuses: 0 for ok, 1 for a failed expectation, 2 for a
    // malformed line.
    return static_cast<int>(outcome);
}
