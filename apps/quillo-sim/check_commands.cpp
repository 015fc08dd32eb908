// The commands that look at what the app did: dumps, expectations and screenshots.
#include <iostream>

#include "apps/quillo-sim/expectation.h"
#include "apps/quillo-sim/scenario_words.h"
#include "apps/quillo-sim/simulation.h"
#include "platform/headless/picture_source.h"
#include "platform/sdl/render/screenshot.h"

namespace quillo::sim {

using nlohmann::json;

// Checking: dumps, expectations about the snapshot and the drawn texts, screenshots.
Simulation::Result Simulation::check_command(const Line& line) {
    const std::string& verb = line.verb;
    const std::vector<std::string>& a = line.args;
    const std::string& rest = line.rest;
    if (verb == "dump") {
        out_ << snapshot().dump() << std::endl;
    } else if (verb == "expect") {
        if (a.size() < 3) return malformed("expect takes PATH OP VALUE");
        std::string error;
        auto check = parse_expectation(a[0], a[1], rest, error);
        if (!check) return malformed(error);
        const json snap = snapshot();
        const json* start = &snap;
        json scoped;
        std::string path = check->path;
        if (!path.empty() && path[0] == '@') {
            const std::size_t dot = path.find('.');
            const std::string name = path.substr(1, dot == std::string::npos ? std::string::npos : dot - 1);
            const engine::Instance* inst = address(name);
            scoped = inst ? instance_json(*inst) : json();
            start = &scoped;
            path = dot == std::string::npos ? "" : path.substr(dot + 1);
        }
        const json actual = resolve_path(*start, path);
        if (!holds(*check, actual))
            return failed("expect " + check->path + " " + check->op + " " + check->expected.dump() +
                          ": expected " + check->op + " " + check->expected.dump() + ", got " + actual.dump());
    } else if (verb == "expect-text" || verb == "expect-no-text" || verb == "expect-text-contains") {
        const std::string want = text_argument(rest);
        bool found = false;
        for (const auto& op : engine_->canvas().ops()) {
            if (op.kind != platform::DrawOp::Kind::text) continue;
            if (verb == "expect-text-contains" ? op.text.find(want) != std::string::npos : op.text == want) found = true;
        }
        if (verb == "expect-no-text" ? found : !found) {
            json drawn = json::array();
            for (const auto& op : engine_->canvas().ops())
                if (op.kind == platform::DrawOp::Kind::text) drawn.push_back(op.text);
            return failed(verb + " " + json(want).dump() + ": expected " +
                          (verb == "expect-no-text" ? "no such text" : "such a text") + " in the last frame, drawn: " +
                          drawn.dump());
        }
    } else if (verb == "screenshot") {
        const std::string file = text_argument(rest);
        if (file.empty()) return malformed("screenshot takes a file name");
        platform::sdl::FrameScene scene{&engine_->canvas().ops(), engine_->view.x, engine_->view.y, engine_->view.w,
                                        engine_->view.h, engine_->backdrop, engine_->background};
        const platform::headless::HeadlessPictureSource pictures(*platform_);
        if (!platform::sdl::save_screenshot(scene, file, &pictures))
            return failed("screenshot " + file + ": expected the PNG to be written, it could not be");
    }
    return std::nullopt;
}
}  // namespace quillo::sim
