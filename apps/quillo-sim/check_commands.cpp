// The commands that look at what the app did: dumps, expectations and screenshots.
#include <iostream>

#include "apps/quillo-sim/expectation.h"
#include "apps/quillo-sim/headless_pictures.h"
#include "apps/quillo-sim/json_text.h"
#include "apps/quillo-sim/scenario_words.h"
#include "apps/quillo-sim/simulation.h"
#include "platform/sdl/render/screenshot.h"

namespace quillo::sim {

using nlohmann::json;

// The snapshot is flushed at once, so it stands in the output even if a later command stops the
// run. An empty result means the command succeeded.
Simulation::Result Simulation::dump(const Line&) {
    out_ << json_text(snapshot()) << std::endl;
    return std::nullopt;
}

// Checks one value against the state of the app. A plain path starts at the snapshot's root, while
// `@NAME.field` starts at one instance: `@WebViewAds.ready` looks up `WebViewAds` and then reads
// `ready` in its JSON. The argument minimum of 3 in the command table is what makes `a[0]` and
// `a[1]` valid here.
Simulation::Result Simulation::expect(const Line& line) {
    const std::vector<std::string>& a = line.args;
    std::string error;
    auto check = parse_expectation(a[0], a[1], line.rest, error);
    // A badly written expectation is reported as malformed, apart from one that was understood but
    // does not hold.
    if (!check) return malformed(error);
    const json snap = snapshot();
    const json* start = &snap;
    // Declared outside the branch because `start` may point to it until the path is resolved.
    json scoped;
    std::string path = check->path;
    if (!path.empty() && path[0] == '@') {
        const std::size_t dot = path.find('.');
        // In `@WebViewAds.ready` the dot is at 11, so 10 characters are taken after the `@`.
        // Without a dot the name runs to the end and the path becomes empty, which means the whole
        // instance.
        const std::string name = path.substr(1, dot == std::string::npos ? std::string::npos : dot - 1);
        const engine::Instance* inst = address(name);
        // An instance that is not found becomes null rather than an error, so a scenario can
        // expect `@NAME == null` to check that it is gone.
        scoped = inst ? instance_json(*inst) : json();
        start = &scoped;
        path = dot == std::string::npos ? "" : path.substr(dot + 1);
    }
    const json actual = resolve_path(*start, path);
    if (!holds(*check, actual))
        return failed("expect " + check->path + " " + check->op + " " + json_text(check->expected) + ": expected " +
                      check->op + " " + json_text(check->expected) + ", got " + json_text(actual));
    return std::nullopt;
}

// Whether the last frame drew the line's text (whole, or as a part when `part`), against
// whether it should have.
Simulation::Result Simulation::drawn_text(const Line& line, bool wanted, bool part) {
    const std::string want = text_argument(line.rest);
    bool found = false;
    for (const auto& op : engine_->canvas().ops()) {
        if (op.kind != platform::DrawOp::Kind::text) continue;
        if (part ? op.text.find(want) != std::string::npos : op.text == want) found = true;
    }
    if (found == wanted) return std::nullopt;
    // The failure lists the texts that were drawn, so a near miss in wording shows in the message.
    json drawn = json::array();
    for (const auto& op : engine_->canvas().ops())
        if (op.kind == platform::DrawOp::Kind::text) drawn.push_back(op.text);
    return failed(line.verb + " " + json_text(json(want)) + ": expected " + (wanted ? "such a text" : "no such text") +
                  " in the last frame, drawn: " + json_text(drawn));
}

Simulation::Result Simulation::expect_text(const Line& line) { return drawn_text(line, true, false); }
Simulation::Result Simulation::expect_no_text(const Line& line) { return drawn_text(line, false, false); }
Simulation::Result Simulation::expect_text_contains(const Line& line) { return drawn_text(line, true, true); }

Simulation::Result Simulation::screenshot(const Line& line) {
    const std::string file = text_argument(line.rest);
    if (file.empty()) return malformed("screenshot takes a file name");
    // The scene points at the canvas's own list of operations instead of copying it, so it must be
    // saved before another frame is drawn.
    platform::sdl::FrameScene scene{&engine_->canvas().ops(), engine_->view.x, engine_->view.y, engine_->view.w,
                                    engine_->view.h, engine_->backdrop_picture(), engine_->background};
    const HeadlessPictureSource pictures(*platform_);
    if (!platform::sdl::save_screenshot(scene, file, &pictures))
        return failed("screenshot " + file + ": expected the PNG to be written, it could not be");
    return std::nullopt;
}

}  // namespace quillo::sim
