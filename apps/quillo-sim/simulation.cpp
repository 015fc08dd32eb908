#include "apps/quillo-sim/simulation.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "apps/quillo-sim/expectation.h"
#include "apps/quillo-sim/scenario_words.h"
#include "platform/sdl/render/screenshot.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "shell/ini_file.h"
#include "shell/profile.h"

namespace quillo::sim {

using nlohmann::json;
using platform::AsyncResult;
using platform::InputEvent;

Simulation::Simulation(std::string data_dir, std::ostream& out, std::ostream& err)
    : data_dir_(std::move(data_dir)), out_(out), err_(err) {
    platform_ = std::make_unique<platform::headless::HeadlessPlatform>(data_dir_, platform::sdl::shared_text_metrics());
}

Simulation::~Simulation() = default;

Outcome Simulation::run(std::istream& in) {
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        const Outcome o = execute(line_no, line);
        if (o != Outcome::ok) return o;
    }
    return Outcome::ok;
}

Outcome Simulation::execute(int line_no, const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return Outcome::ok;
    Words w = split_words(line.substr(first));
    std::optional<Failure> failure = command(w.verb, w.args, w.rest, line_no);
    if (!failure) return Outcome::ok;
    err_ << "line " << line_no << ": " << failure->message << "\n";
    err_.flush();
    return failure->outcome;
}

void Simulation::launch() {
    state_ = std::make_unique<shell::AppState>();
    engine_ = std::make_unique<engine::Engine>(*platform_);
    random_.reseed(platform_->clock_seed());
    app_ = std::make_unique<shell::App>(shell::App{*engine_, *platform_, *state_, config_, random_});
    shell::register_rooms(*app_);
    engine_->start("loadroom");
}

void Simulation::run_frames(long n) {
    for (long i = 0; i < n && !engine_->ended(); ++i) {
        platform_->advance_frame();
        engine_->frame();
    }
}

namespace {

std::optional<double> parse_number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long> parse_count(const std::string& s) {
    auto v = parse_number(s);
    if (!v || *v < 0 || *v != std::floor(*v) || *v > 1e9) return std::nullopt;
    return static_cast<long>(*v);
}

}  // namespace

const engine::Instance* Simulation::address(const std::string& name) const {
    if (!engine_) return nullptr;
    const engine::Box view{engine_->view.x, engine_->view.y, engine_->view.x + engine_->view.w,
                           engine_->view.y + engine_->view.h};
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

std::optional<Simulation::Failure> Simulation::command(const std::string& verb, const std::vector<std::string>& a,
                                                       const std::string& rest, int line_no) {
    auto malformed = [](std::string m) { return Failure{Outcome::malformed, std::move(m)}; };
    auto failed = [](std::string m) { return Failure{Outcome::expect_failed, std::move(m)}; };
    auto& setup = platform_->setup;
    const bool setup_verb = verb == "os" || verb == "device-name" || verb == "tablet" || verb == "android-release" ||
                            verb == "android-version" || verb == "display" || verb == "drawing-area-top" ||
                            verb == "year" || verb == "seed" || verb == "camera-permission" || verb == "ini" ||
                            verb == "ini-raw";
    if (setup_verb && started() && verb != "ini" && verb != "ini-raw")
        return malformed("'" + verb + "' is a set-up command: it goes before 'start'");

    // --- set-up
    if (verb == "os") {
        auto os = a.size() == 1 ? platform::os_from_name(a[0]) : std::nullopt;
        if (!os) return malformed("os takes android, ios, windows or winphone");
        setup.os = *os;
    } else if (verb == "device-name") {
        setup.device_name = text_argument(rest);
    } else if (verb == "tablet") {
        if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return malformed("tablet takes yes or no");
        setup.tablet = a[0] == "yes";
    } else if (verb == "android-release") {
        setup.android_release = text_argument(rest);
    } else if (verb == "android-version") {
        setup.android_version = text_argument(rest);
    } else if (verb == "display") {
        auto w = a.size() == 2 ? parse_count(a[0]) : std::nullopt;
        auto h = a.size() == 2 ? parse_count(a[1]) : std::nullopt;
        if (!w || !h) return malformed("display takes a width and a height");
        setup.display_w = static_cast<int>(*w), setup.display_h = static_cast<int>(*h);
    } else if (verb == "drawing-area-top" || verb == "year") {
        auto v = a.size() == 1 ? parse_count(a[0]) : std::nullopt;
        if (!v) return malformed(verb + " takes a whole number");
        (verb == "year" ? setup.year : setup.drawing_area_top) = static_cast<int>(*v);
    } else if (verb == "seed") {
        auto v = a.size() == 1 ? parse_count(a[0]) : std::nullopt;
        if (!v) return malformed("seed takes a whole number");
        setup.seed = static_cast<std::uint64_t>(*v);
    } else if (verb == "network") {
        if (a.size() != 1 || (a[0] != "up" && a[0] != "down")) return malformed("network takes up or down");
        setup.network = a[0] == "up";
    } else if (verb == "camera-permission") {
        if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return malformed("camera-permission takes yes or no");
        setup.camera_permission = a[0] == "yes";
    } else if (verb == "ini") {
        if (a.size() < 3) return malformed("ini takes SECTION KEY VALUE");
        const std::string value = text_argument(tail(rest, 2));
        shell::Profile ini(*platform_);
        ini.write_string(a[0], a[1], value);
    } else if (verb == "ini-raw") {
        auto old = platform_->read_file(shell::kProfileFile).value_or("");
        platform_->write_file(shell::kProfileFile, old + text_argument(rest) + "\n");
    } else if (verb == "start") {
        if (started()) return malformed("the app has already started (use 'restart' for a new launch)");
        launch();
    } else if (verb == "restart") {
        if (!started()) return malformed("restart needs a started app");
        const auto kept = platform_->setup;
        app_.reset();
        engine_.reset();
        state_.reset();
        platform_ = std::make_unique<platform::headless::HeadlessPlatform>(data_dir_, platform::sdl::shared_text_metrics());
        platform_->setup = kept;
        platform_->set_tilt(tilt_);
        launch();
    } else if (!started() && verb != "dump" && verb != "expect" && verb != "tilt") {
        if (verb == "frames" || verb == "seconds" || verb == "until-room" || verb == "quit" || verb == "press" ||
            verb == "move" || verb == "release" || verb == "tap" || verb == "rpress" || verb == "key" ||
            verb.rfind("dialog", 0) == 0 || verb == "http" || verb == "image" || verb == "webview-title" ||
            verb == "push" || verb == "photo" || verb == "video-ad" || verb == "screenshot" ||
            verb.rfind("expect-", 0) == 0)
            return malformed("'" + verb + "' needs the app started: put 'start' first");
        return malformed("unknown command '" + verb + "'");
    }
    // --- running
    else if (verb == "frames") {
        auto n = a.size() == 1 ? parse_count(a[0]) : std::nullopt;
        if (!n) return malformed("frames takes a whole number");
        run_frames(*n);
    } else if (verb == "seconds") {
        auto s = a.size() == 1 ? parse_number(a[0]) : std::nullopt;
        if (!s || *s < 0 || *s > 1e7) return malformed("seconds takes a number of seconds");
        run_frames(std::lround(*s * engine::kFrameRate));
    } else if (verb == "until-room") {
        if (a.empty() || a.size() > 2) return malformed("until-room takes NAME [MAX_FRAMES]");
        long limit = 3600;
        if (a.size() == 2) {
            auto n = parse_count(a[1]);
            if (!n) return malformed("until-room's limit is a whole number");
            limit = *n;
        }
        for (long i = 0; i < limit && engine_->room() != a[0] && !engine_->ended(); ++i) run_frames(1);
        if (engine_->room() != a[0])
            return failed("until-room " + a[0] + ": expected the screen " + a[0] + " within " + std::to_string(limit) +
                          " frames, the screen is " + engine_->room() + (engine_->ended() ? " (the app ended)" : ""));
    } else if (verb == "quit") {
        engine_->end_app();
    }
    // --- input
    else if (verb == "tilt") {
        auto y = a.size() == 1 ? parse_number(a[0]) : std::nullopt;
        if (!y) return malformed("tilt takes a real");
        tilt_ = *y;
        platform_->set_tilt(*y);
    } else if (verb == "press" || verb == "move" || verb == "release" || verb == "tap" || verb == "rpress") {
        // Where: X Y in the view, or @NAME [DX DY] in the room.
        double vx = 0, vy = 0;
        if (!a.empty() && a[0].size() > 1 && a[0][0] == '@') {
            const engine::Instance* inst = address(a[0].substr(1));
            if (!inst) return failed(verb + " " + a[0] + ": expected an instance of " + a[0].substr(1) + ", there is none");
            double rx, ry;
            if (a.size() == 3) {
                auto dx = parse_number(a[1]), dy = parse_number(a[2]);
                if (!dx || !dy) return malformed(verb + " @NAME takes an offset DX DY");
                rx = inst->x + *dx, ry = inst->y + *dy;
            } else if (a.size() == 1) {
                const engine::Box b = inst->bbox();
                rx = (b.left + b.right) / 2, ry = (b.top + b.bottom) / 2;
                if (!inst->sprite) rx = inst->x, ry = inst->y;
            } else {
                return malformed(verb + " @NAME takes an optional offset DX DY");
            }
            vx = rx - engine_->view.x, vy = ry - engine_->view.y;
        } else {
            auto x = a.size() == 2 ? parse_number(a[0]) : std::nullopt;
            auto y = a.size() == 2 ? parse_number(a[1]) : std::nullopt;
            if (!x || !y) return malformed(verb + " takes X Y or @NAME");
            vx = *x, vy = *y;
        }
        using K = InputEvent::Kind;
        if (verb == "tap") {
            platform_->push_input({K::press, vx, vy});
            run_frames(1);
            platform_->push_input({K::release, vx, vy});
            run_frames(1);
        } else {
            const K kind = verb == "press" ? K::press : verb == "move" ? K::move : verb == "release" ? K::release : K::right_press;
            platform_->push_input({kind, vx, vy});
        }
    } else if (verb == "key") {
        if (a.size() != 1 || (a[0] != "back" && a[0] != "escape")) return malformed("key takes back or escape");
        platform_->push_input({a[0] == "back" ? InputEvent::Kind::key_back : InputEvent::Kind::key_escape});
    }
    // --- the outside world
    else if (verb == "dialog" || verb.rfind("dialog#", 0) == 0) {
        platform::Handle id = platform::kNoHandle;
        if (verb != "dialog") {
            auto n = parse_count(verb.substr(7));
            if (!n || *n == 0) return malformed("dialog#ID takes a dialog id");
            id = *n;
        }
        if (a.empty()) return malformed("dialog takes an answer");
        const auto* d = platform_->find_dialog(id);
        if (!d) return failed(verb + " " + a[0] + ": expected an open dialog, there is none");
        using DK = platform::DialogKind;
        AsyncResult r{AsyncResult::Kind::dialog};
        r.handle = d->id;
        const std::string& ans = a[0];
        const std::string text = text_argument(tail(rest, 1));
        bool fits = false;
        switch (d->kind) {
            case DK::message: fits = (ans == "ok" || ans == "close") && a.size() == 1; r.ok = ans == "ok"; break;
            case DK::question: fits = (ans == "yes" || ans == "no") && a.size() == 1; r.ok = ans == "yes"; break;
            case DK::text:
            case DK::number:
                fits = ans == "cancel" ? a.size() == 1 : ans == "ok";
                r.ok = ans == "ok";
                if (r.ok) {
                    r.text = a.size() > 1 ? text : std::string();
                    r.number = std::strtod(r.text.c_str(), nullptr);
                }
                break;
        }
        if (!fits)
            return failed(verb + " " + ans + ": the oldest open dialog is a " +
                          std::string(d->kind == DK::message ? "message" : d->kind == DK::question ? "question" : "text or number entry") +
                          ", which that answer does not fit");
        platform_->close_dialog(d->id);
        platform_->push_async(std::move(r));
    } else if (verb == "http") {
        if (a.empty() || (a[0] != "ok" && a[0] != "fail")) return malformed("http takes ok [BODY] or fail");
        auto req = platform_->take_request(false);
        if (!req) return failed("http " + a[0] + ": expected a pending HTTP request, there is none");
        AsyncResult r{AsyncResult::Kind::http};
        r.handle = req->id;
        r.ok = a[0] == "ok";
        if (r.ok) r.text = unescape_body(tail(rest, 1));
        platform_->push_async(std::move(r));
    } else if (verb == "image") {
        if (a.empty() || (a[0] == "ok" && a.size() != 3) || (a[0] != "ok" && a[0] != "fail"))
            return malformed("image takes ok W H or fail");
        std::optional<long> w, h;
        if (a[0] == "ok") {
            w = parse_count(a[1]), h = parse_count(a[2]);
            if (!w || !h) return malformed("image ok takes a width and a height");
        }
        auto req = platform_->take_request(true);
        if (!req) return failed("image " + a[0] + ": expected a pending picture download, there is none");
        AsyncResult r{AsyncResult::Kind::image};
        r.handle = req->id;
        r.ok = a[0] == "ok";
        if (r.ok) {
            r.width = static_cast<int>(*w), r.height = static_cast<int>(*h);
            r.picture = platform_->make_picture(r.width, r.height);
        }
        platform_->push_async(std::move(r));
    } else if (verb == "webview-title") {
        platform_->set_webview_title(text_argument(rest));
    } else if (verb == "push") {
        if (a.empty() || (a[0] != "register" && a[0] != "fail" && a[0] != "payload"))
            return malformed("push takes register ID, fail TEXT or payload TEXT");
        AsyncResult r{AsyncResult::Kind::push};
        r.text = a[0];
        r.ok = a[0] != "fail";
        r.text2 = text_argument(tail(rest, 1));
        platform_->push_async(std::move(r));
    } else if (verb == "photo") {
        auto w = a.size() == 2 ? parse_count(a[0]) : std::nullopt;
        auto h = a.size() == 2 ? parse_count(a[1]) : std::nullopt;
        if (!w || !h) return malformed("photo takes W H");
        if (!platform_->deliver_photo(static_cast<int>(*w), static_cast<int>(*h)))
            return failed("photo: expected the camera to be started, it is not");
    } else if (verb == "video-ad") {
        if (a.size() != 1 || (a[0] != "completed" && a[0] != "hidden")) return malformed("video-ad takes completed or hidden");
        AsyncResult r{AsyncResult::Kind::video_ad};
        r.text = a[0];
        r.ok = true;
        platform_->push_async(std::move(r));
    }
    // --- checking
    else if (verb == "dump") {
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
        if (!platform::sdl::save_screenshot(scene, file))
            return failed("screenshot " + file + ": expected the PNG to be written, it could not be");
    } else {
        return malformed("unknown command '" + verb + "'");
    }
    (void)line_no;
    return std::nullopt;
}

}  // namespace quillo::sim
