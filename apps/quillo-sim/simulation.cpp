#include "apps/quillo-sim/simulation.h"

#include <istream>
#include <ostream>

#include "apps/quillo-sim/scenario_words.h"
#include "platform/sdl/render/ttf_text_metrics.h"

namespace quillo::sim {

Simulation::Simulation(std::string data_dir, std::ostream& out, std::ostream& err)
    : data_dir_(std::move(data_dir)), out_(out), err_(err) {
    platform_ = std::make_unique<platform::headless::HeadlessPlatform>(data_dir_, platform::sdl::shared_text_metrics());
}

// Members go in reverse order of declaration, so host_ is destroyed before the platform_ it was
// built on.
Simulation::~Simulation() = default;

Outcome Simulation::run(std::istream& in) {
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so messages match the line numbers of the
        // scenario.
        ++line_no;
        const Outcome o = execute(line_no, line);
        if (o != Outcome::ok) return o;
    }
    return Outcome::ok;
}

Outcome Simulation::execute(int line_no, const std::string& raw) {
    std::string_view line = raw;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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
    // Borrowed from host_, so it has to be changed whenever host_ is.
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
        host_->frame();
    }
}


const engine::Instance* Simulation::address(const std::string& name) const {
    if (!engine_) return nullptr;
    const engine::Box view{engine_->view.x, engine_->view.y, engine_->view.x + engine_->view.w,
                           engine_->view.y + engine_->view.h};
    // Keeps two fallbacks while searching for a visible instance in view: one in view but
    // invisible, then any live one. With matches off view, hidden in view and visible in view, the
    // third wins; without it the second does, then the first.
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

}  // namespace quillo::sim
