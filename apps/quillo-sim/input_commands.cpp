// The commands that drive the app from outside: the finger, the keys, the sensor, and the
// services that answer the app's requests.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "apps/quillo-sim/scenario_words.h"
#include "apps/quillo-sim/simulation.h"

namespace quillo::sim {

using platform::AsyncResult;
using platform::InputEvent;

// The finger, the keys and the tilt sensor; input takes effect in the next frame.
Simulation::Result Simulation::input_command(const Line& line) {
    const std::string& verb = line.verb;
    const std::vector<std::string>& a = line.args;
    if (verb == "tilt") {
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
    return std::nullopt;
}

// The outside world answering: dialogs, the network, the web view, push, camera, video ads.
Simulation::Result Simulation::world_command(const Line& line) {
    const std::string& verb = line.verb;
    const std::vector<std::string>& a = line.args;
    const std::string& rest = line.rest;
    if (verb == "dialog" || verb.rfind("dialog#", 0) == 0) {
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
        if (a.empty() || (a[0] != "register" && a[0] != "fail" && a[0] != "payload" && a[0] != "data"))
            return malformed("push takes register ID, fail TEXT, payload TEXT or data JSON");
        AsyncResult r{AsyncResult::Kind::push};
        r.text = a[0] == "data" ? "payload" : a[0];
        r.ok = a[0] != "fail";
        r.text2 = text_argument(tail(rest, 1));
        if (a[0] == "data") {
            // A payload as the service may hand it over: only a JSON string is text.
            const auto data = nlohmann::json::parse(tail(rest, 1), nullptr, false);
            if (data.is_discarded()) return malformed("push data takes a JSON value");
            r.payload_is_text = data.is_string();
            r.text2 = data.is_string() ? data.get<std::string>() : data.dump();
        }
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
    return std::nullopt;
}

}  // namespace quillo::sim
