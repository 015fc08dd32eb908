// The command table: every verb of a scenario with when it may stand, how many blank-separated
// words may follow it, the usage text for a wrong count and its handler.
#include <string_view>

#include "apps/quillo-sim/simulation.h"

namespace quillo::sim {

namespace {

// When a command may stand: set-up only before the launch, the rest once the app runs.
enum class When { before_start, any_time, after_start };
// No upper limit: the command's last argument is a TEXT, or (start, restart, quit, dump) the
// words after it are ignored, as they always were.
constexpr int kAny = -1;

}  // namespace

// Finds the line's verb in the table, then checks the moment and the number of words before the
// handler runs. Handlers may therefore rely on both, as `expect` does when it indexes its first
// two arguments. Each check that fails returns a malformed result and the handler is not called,
// so a rejected line changes nothing in the simulation.
Simulation::Result Simulation::command(const Line& line) {
    // One row of the table. The type is local to this member function, and `run` is a pointer to a
    // member, so a handler has to be a `Simulation` method that takes the whole line and returns a
    // `Result`.
    struct Command {
        std::string_view verb;  // "dialog#" stands for every dialog#ID
        When when;
        int min_args, max_args;
        std::string_view usage;
        Result (Simulation::*run)(const Line&);
    };
    using S = Simulation;
    using W = When;
    // Built at compile time and shared by all calls. A new verb needs a row here and a handler;
    // the order of the rows has no effect as long as the verbs differ. A minimum of 0 on a verb
    // that takes text lets an empty text through to the handler, which must deal with it itself,
    // as `screenshot` does when it refuses an empty file name.
    static constexpr Command table[] = {
        {"os", W::before_start, 1, 1, "os takes android, ios, windows or winphone", &S::os},
        {"device-name", W::before_start, 0, kAny, "device-name takes TEXT", &S::device_name},
        {"tablet", W::before_start, 1, 1, "tablet takes yes or no", &S::tablet},
        {"reduced-motion", W::before_start, 1, 1, "reduced-motion takes yes or no", &S::reduced_motion},
        {"android-release", W::before_start, 0, kAny, "android-release takes TEXT", &S::android_release},
        {"android-version", W::before_start, 0, kAny, "android-version takes TEXT", &S::android_version},
        {"display", W::before_start, 2, 2, "display takes a width and a height", &S::display},
        {"drawing-area-top", W::before_start, 1, 1, "drawing-area-top takes a whole number", &S::drawing_area_top},
        {"year", W::before_start, 1, 1, "year takes a whole number", &S::year},
        {"seed", W::before_start, 1, 1, "seed takes a whole number from 0 to 18446744073709551615", &S::seed},
        {"network", W::any_time, 1, 1, "network takes up or down", &S::network},
        {"camera-permission", W::any_time, 1, 1, "camera-permission takes yes or no", &S::camera_permission},
        {"ini", W::any_time, 3, kAny, "ini takes SECTION KEY VALUE", &S::ini},
        {"ini-raw", W::any_time, 0, kAny, "ini-raw takes TEXT", &S::ini_raw},
        {"start", W::any_time, 0, kAny, "start takes nothing", &S::start},
        {"restart", W::any_time, 0, kAny, "restart takes nothing", &S::restart},
        {"frames", W::after_start, 1, 1, "frames takes a whole number", &S::frames},
        {"seconds", W::after_start, 1, 1, "seconds takes a number of seconds", &S::seconds},
        {"until-room", W::after_start, 1, 2, "until-room takes NAME [MAX_FRAMES]", &S::until_room},
        {"quit", W::after_start, 0, kAny, "quit takes nothing", &S::quit},
        {"tilt", W::any_time, 1, 1, "tilt takes a real", &S::tilt},
        {"press", W::after_start, 1, 3, "press takes X Y or @NAME", &S::press},
        {"move", W::after_start, 1, 3, "move takes X Y or @NAME", &S::move},
        {"release", W::after_start, 1, 3, "release takes X Y or @NAME", &S::release},
        {"tap", W::after_start, 1, 3, "tap takes X Y or @NAME", &S::tap},
        {"rpress", W::after_start, 1, 3, "rpress takes X Y or @NAME", &S::rpress},
        {"key", W::after_start, 1, 1, "key takes back, escape, tab, shift-tab, enter, space, up, down, left or right", &S::key},
        {"dialog", W::after_start, 1, kAny, "dialog takes an answer", &S::dialog},
        {"dialog#", W::after_start, 1, kAny, "dialog takes an answer", &S::numbered_dialog},
        {"http", W::after_start, 1, kAny, "http takes ok [BODY] or fail", &S::http},
        {"image", W::after_start, 1, 3, "image takes ok W H or fail", &S::image},
        {"webview-title", W::after_start, 0, kAny, "webview-title takes TEXT", &S::webview_title},
        {"push", W::after_start, 1, kAny, "push takes register ID, fail TEXT, payload TEXT or data JSON", &S::push},
        {"photo", W::after_start, 2, 2, "photo takes W H", &S::photo},
        {"video-ad", W::after_start, 1, 1, "video-ad takes completed or hidden", &S::video_ad},
        {"dump", W::any_time, 0, kAny, "dump takes nothing", &S::dump},
        {"expect", W::any_time, 3, kAny, "expect takes PATH OP VALUE", &S::expect},
        {"expect-text", W::after_start, 0, kAny, "expect-text takes TEXT", &S::expect_text},
        {"expect-no-text", W::after_start, 0, kAny, "expect-no-text takes TEXT", &S::expect_no_text},
        {"expect-text-contains", W::after_start, 0, kAny, "expect-text-contains takes TEXT", &S::expect_text_contains},
        {"screenshot", W::after_start, 0, kAny, "screenshot takes a file name", &S::screenshot},
        {"boot-to-main", W::before_start, 0, 1, "boot-to-main takes [MAX_FRAMES]", &S::boot_to_main},
        {"tap-row", W::after_start, 1, kAny, "tap-row takes TEXT", &S::tap_row},
    };
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // `dialog#12` is looked up as `dialog#`, while plain `dialog` keeps its own row. Only the
    // lookup key is shortened; the handler still gets the full verb in `line` and can read the
    // number from it. The view refers to `line.verb`, which outlives this call.
    const std::string_view verb = line.verb.rfind("dialog#", 0) == 0 ? std::string_view("dialog#") : line.verb;
    const Command* found = nullptr;
    // The verb must match in full and in the same case. The loop runs on after a match, so if two
    // rows ever shared a verb the later one would win.
    for (const Command& c : table)
        if (c.verb == verb) found = &c;
    // Must come first, since the checks below read the row through `found`.
    if (!found) return malformed("unknown command '" + line.verb + "'");
    // Set-up values are refused after the start, so `os` or `seed` cannot change under a running
    // app. Rows marked `any_time`, such as `network`, pass both this check and the next.
    if (found->when == W::before_start && started())
        return malformed("'" + line.verb + "' is a set-up command: it goes before 'start'");
    if (found->when == W::after_start && !started())
        return malformed("'" + line.verb + "' needs the app started: put 'start' first");
    // Made signed so that it compares cleanly with the `int` limits, of which `kAny` is negative.
    const int n = static_cast<int>(line.args.size());
    // `until-room` has limits 1 and 2, so no words or three words are refused. `expect` has 3 and
    // `kAny`: two words are refused, and a value of many words passes because the upper limit is
    // skipped.
    if (n < found->min_args || (found->max_args != kAny && n > found->max_args))
        return malformed(std::string(found->usage));
    // The handler's own result is passed on unchanged, so a failed expectation reaches the caller
    // just as a malformed line does.
    return (this->*found->run)(line);
}

}  // namespace quillo::sim
