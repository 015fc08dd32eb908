// Running frames, ending the app, and driving it as a user would: the finger, the keys and
// the tilt sensor. Input takes effect in the next frame.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "apps/quillo-sim/scenario_words.h"
#include "apps/quillo-sim/simulation.h"

namespace quillo::sim {

using platform::InputEvent;

// The argument count is checked in command before a handler runs, so args[0] can be read here
// without a test.
Simulation::Result Simulation::frames(const Line& line) {
    auto n = parse_count(line.args[0]);
    if (!n) return malformed("frames takes a whole number");
    run_frames(*n);
    return std::nullopt;
}

Simulation::Result Simulation::seconds(const Line& line) {
    auto s = parse_number(line.args[0]);
    // Fractions are allowed, and lround takes the product to the nearest frame: at a rate of 60,
    // 0.51 seconds would be 30.6 and run 31 frames. A very small positive number can round to no
    // frame at all.
    if (!s || *s < 0 || *s > 1e7) return malformed("seconds takes a number of seconds");
    run_frames(std::lround(*s * engine::kFrameRate));
    return std::nullopt;
}

Simulation::Result Simulation::until_room(const Line& line) {
    const std::vector<std::string>& a = line.args;
    long limit = 3600;
    if (a.size() == 2) {
        auto n = parse_count(a[1]);
        if (!n) return malformed("until-room's limit is a whole number");
        limit = *n;
    }
    // The room is tested before each frame, so a screen that is already showing costs no frames,
    // and a limit of 0 only checks.
    for (long i = 0; i < limit && engine_->room() != a[0] && !engine_->ended(); ++i) run_frames(1);
    // The room is tested once more after the loop, so arriving on the last permitted frame counts.
    // An app that ended while on the wanted screen also passes.
    if (engine_->room() != a[0])
        return failed("until-room " + a[0] + ": expected the screen " + a[0] + " within " + std::to_string(limit) +
                      " frames, the screen is " + engine_->room() + (engine_->ended() ? " (the app ended)" : ""));
    return std::nullopt;
}

Simulation::Result Simulation::quit(const Line&) {
    // host_ and engine_ stay in place after this. Further run_frames calls do nothing because the
    // engine has ended, while started() is still true, so restart is accepted.
    engine_->end_app();
    return std::nullopt;
}

Simulation::Result Simulation::tilt(const Line& line) {
    auto y = parse_number(line.args[0]);
    if (!y) return malformed("tilt takes a real");
    // Kept here as well because restart builds a new platform and has to hand the tilt over to it.
    tilt_ = *y;
    platform_->set_tilt(*y);
    return std::nullopt;
}

// Where a finger command points, in view coordinates: X Y in the view, or @NAME [DX DY] in
// the room (the instance's box centre, or its origin plus the offset).
Simulation::Result Simulation::finger_place(const Line& line, double& vx, double& vy) {
    const std::string& verb = line.verb;
    const std::vector<std::string>& a = line.args;
    // A lone @ names nothing, so it falls through to the coordinate form and is refused there as
    // malformed.
    if (a[0].size() > 1 && a[0][0] == '@') {
        const engine::Instance* inst = address(a[0].substr(1));
        // A missing instance is a failed expectation (exit status 1), whereas badly written
        // arguments are malformed (exit status 2).
        if (!inst) return failed(verb + " " + a[0] + ": expected an instance of " + a[0].substr(1) + ", there is none");
        double rx, ry;
        if (a.size() == 3) {
            auto dx = parse_number(a[1]), dy = parse_number(a[2]);
            if (!dx || !dy) return malformed(verb + " @NAME takes an offset DX DY");
            rx = inst->x + *dx, ry = inst->y + *dy;
        } else if (a.size() == 1) {
            const engine::Box b = inst->bbox();
            rx = (b.left + b.right) / 2, ry = (b.top + b.bottom) / 2;
            // Without a sprite the box centre is dropped and the instance's origin is used.
            if (!inst->sprite) rx = inst->x, ry = inst->y;
        } else {
            return malformed(verb + " @NAME takes an optional offset DX DY");
        }
        // Instances live in room coordinates and input in view coordinates: room x 500 with the
        // view at 320 gives 180. Nothing is clamped, so the point may lie outside the view.
        vx = rx - engine_->view.x, vy = ry - engine_->view.y;
        return std::nullopt;
    }
    // The size test comes first so that a[1] is read only when it exists; any other count leaves
    // both empty and ends in the message below.
    auto x = a.size() == 2 ? parse_number(a[0]) : std::nullopt;
    auto y = a.size() == 2 ? parse_number(a[1]) : std::nullopt;
    if (!x || !y) return malformed(verb + " takes X Y or @NAME");
    vx = *x, vy = *y;
    return std::nullopt;
}

// The system's dialogs are modal: while one is open a touch reaches no instance.
void Simulation::touch(InputEvent::Kind kind, double vx, double vy) {
    if (platform_->open_dialogs().empty()) platform_->push_input({kind, vx, vy});
}

Simulation::Result Simulation::finger(const Line& line, InputEvent::Kind kind) {
    double vx = 0, vy = 0;
    // A Result that holds something is a failure, so nothing is sent when the place cannot be
    // worked out.
    if (Result where = finger_place(line, vx, vy)) return where;
    touch(kind, vx, vy);
    return std::nullopt;
}

Simulation::Result Simulation::press(const Line& line) { return finger(line, InputEvent::Kind::press); }
Simulation::Result Simulation::move(const Line& line) { return finger(line, InputEvent::Kind::move); }
Simulation::Result Simulation::release(const Line& line) { return finger(line, InputEvent::Kind::release); }
Simulation::Result Simulation::rpress(const Line& line) { return finger(line, InputEvent::Kind::right_press); }

// Press, one frame, release, one frame.
Simulation::Result Simulation::tap(const Line& line) {
    double vx = 0, vy = 0;
    // The place is worked out once, before the press. The release goes to the same view point even
    // if the instance moves or is destroyed in the frame between.
    if (Result where = finger_place(line, vx, vy)) return where;
    tap_at(vx, vy);
    return std::nullopt;
}

// Shared by tap and tap_row, and needs a launched engine. Each event gets a frame of its own so
// that the app handles the press before the release is queued.
void Simulation::tap_at(double vx, double vy) {
    touch(InputEvent::Kind::press, vx, vy);
    run_frames(1);
    touch(InputEvent::Kind::release, vx, vy);
    run_frames(1);
}

Simulation::Result Simulation::key(const Line& line) {
    static constexpr std::string_view usage =
        "key takes back, escape, tab, shift-tab, enter, space, up, down, left, right, shift-up, shift-down, "
        "shift-left or shift-right";
    const std::string& k = line.args[0];
    if (k == "back" || k == "escape") {
        platform_->push_input({k == "back" ? InputEvent::Kind::key_back : InputEvent::Kind::key_escape});
        return std::nullopt;
    }
    using F = platform::FocusKey;
    static constexpr std::pair<std::string_view, F> focus_keys[] = {
        {"tab", F::next}, {"shift-tab", F::previous}, {"enter", F::activate}, {"space", F::activate},
        {"up", F::up},    {"down", F::down},          {"left", F::left},      {"right", F::right},
    };
    const bool shift = k.starts_with("shift-") && k != "shift-tab";
    const std::string_view word = shift ? std::string_view(k).substr(6) : std::string_view(k);
    for (const auto& [name, focus_key] : focus_keys)
        if (word == name && (!shift || (focus_key != F::next && focus_key != F::previous && focus_key != F::activate))) {
            // The system's dialogs are modal: the focus keys reach nothing behind one.
            if (platform_->open_dialogs().empty()) platform_->push_focus_input({focus_key, -1, shift});
            return std::nullopt;
        }
    return malformed(std::string(usage));
}

}  // namespace quillo::sim
