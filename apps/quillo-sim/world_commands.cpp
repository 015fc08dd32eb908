// The outside world answering the app: dialogs, the network, the web view, push, the camera
// and video ads.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "apps/quillo-sim/scenario_words.h"
#include "apps/quillo-sim/simulation.h"

namespace quillo::sim {


// Answers the dialog `id` (the oldest when kNoHandle) with the line's answer, when it fits.
Simulation::Result Simulation::answer_dialog(const Line& line, platform::Handle id) {
    const std::vector<std::string>& a = line.args;
    const auto* d = platform_->find_dialog(id);
    if (!d) return failed(line.verb + " " + a[0] + ": expected an open dialog, there is none");
    using DK = platform::DialogKind;
    platform::DialogAnswer r;
    const std::string& ans = a[0];
    bool fits = false;
    switch (d->kind) {
        case DK::message: fits = (ans == "ok" || ans == "close") && a.size() == 1; r.ok = ans == "ok"; break;
        case DK::question: fits = (ans == "yes" || ans == "no") && a.size() == 1; r.ok = ans == "yes"; break;
        case DK::text:
        case DK::number:
            fits = ans == "cancel" ? a.size() == 1 : ans == "ok";
            r.ok = ans == "ok";
            if (r.ok) {
                r.text = a.size() > 1 ? text_argument(tail(line.rest, 1)) : std::string();
                r.number = std::strtod(r.text.c_str(), nullptr);
            }
            break;
    }
    if (!fits)
        return failed(line.verb + " " + ans + ": the oldest open dialog is a " +
                      std::string(d->kind == DK::message ? "message" : d->kind == DK::question ? "question" : "text or number entry") +
                      ", which that answer does not fit");
    const platform::Handle answered = d->id;  // closing it lets go of `d`
    platform_->close_dialog(answered);
    platform_->push_answer(answered, std::move(r));
    return std::nullopt;
}

Simulation::Result Simulation::dialog(const Line& line) { return answer_dialog(line, platform::kNoHandle); }

Simulation::Result Simulation::numbered_dialog(const Line& line) {
    // The prefix is seven characters long, so "dialog#12" leaves "12". The verb must start with
    // it, since substr throws on a shorter one.
    auto n = parse_count(line.verb.substr(7));  // after "dialog#"
    if (!n || *n == 0) return malformed("dialog#ID takes a dialog id");
    return answer_dialog(line, *n);
}

Simulation::Result Simulation::http(const Line& line) {
    const std::vector<std::string>& a = line.args;
    if (a[0] != "ok" && a[0] != "fail") return malformed("http takes ok [BODY] or fail");
    auto req = platform_->take_request(false);
    if (!req) return failed("http " + a[0] + ": expected a pending HTTP request, there is none");
    platform::HttpReply r;
    r.ok = a[0] == "ok";
    if (r.ok) r.text = unescape_body(tail(line.rest, 1));
    platform_->push_answer(req->id, std::move(r));
    return std::nullopt;
}

Simulation::Result Simulation::image(const Line& line) {
    const std::vector<std::string>& a = line.args;
    if ((a[0] == "ok" && a.size() != 3) || (a[0] != "ok" && a[0] != "fail")) return malformed("image takes ok W H or fail");
    std::optional<long> w, h;
    if (a[0] == "ok") {
        w = parse_count(a[1]), h = parse_count(a[2]);
        if (!w || !h) return malformed("image ok takes a width and a height");
    }
    auto req = platform_->take_request(true);
    if (!req) return failed("image " + a[0] + ": expected a pending picture download, there is none");
    platform::PictureReply r;
    r.ok = a[0] == "ok";
    if (r.ok) {
        r.width = static_cast<int>(*w), r.height = static_cast<int>(*h);
        r.picture = platform_->make_picture(r.width, r.height);
    }
    platform_->push_answer(req->id, r);
    return std::nullopt;
}

Simulation::Result Simulation::webview_title(const Line& line) {
    platform_->set_webview_title(text_argument(line.rest));
    return std::nullopt;
}

Simulation::Result Simulation::push(const Line& line) {
    const std::string& kind = line.args[0];
    if (kind != "register" && kind != "fail" && kind != "payload" && kind != "data")
        return malformed("push takes register ID, fail TEXT, payload TEXT or data JSON");
    using K = platform::PushReport::Kind;
    platform::PushReport r;
    r.kind = kind == "register" ? K::registered : kind == "fail" ? K::failed : K::payload;
    r.detail = text_argument(tail(line.rest, 1));
    if (kind == "data") {
        // A payload as the service may hand it over: only a JSON string is text.
        const auto data = nlohmann::json::parse(tail(line.rest, 1), nullptr, false);
        if (data.is_discarded()) return malformed("push data takes a JSON value");
        r.is_text = data.is_string();
        r.detail = data.is_string() ? data.get<std::string>() : data.dump();
    }
    platform_->push_answer(platform::kNoHandle, std::move(r));
    return std::nullopt;
}

Simulation::Result Simulation::photo(const Line& line) {
    auto w = parse_count(line.args[0]), h = parse_count(line.args[1]);
    if (!w || !h) return malformed("photo takes W H");
    // Unlike the other answers, no result is pushed here: the platform delivers the photo itself
    // and returns false when the camera has not been started.
    if (!platform_->deliver_photo(static_cast<int>(*w), static_cast<int>(*h)))
        return failed("photo: expected the camera to be started, it is not");
    return std::nullopt;
}

Simulation::Result Simulation::video_ad(const Line& line) {
    const std::string& report = line.args[0];
    if (report != "completed" && report != "hidden") return malformed("video-ad takes completed or hidden");
    using K = platform::VideoAdReport::Kind;
    platform_->push_answer(platform::kNoHandle, platform::VideoAdReport{report == "completed" ? K::completed : K::hidden});
    return std::nullopt;
}

}  // namespace quillo::sim
