// How a screen sends the user through the interstitial ad screen: it opens it with what follows
// once the user continues there, a screen to go on to or the end of the app.
#pragma once

#include <string>
#include <utility>

namespace quillo::shell {

struct App;

struct AfterInterstitial {
    std::string screen;     // the screen to go on to; empty is the main screen
    bool exit_app = false;  // the app ends instead of going on: the way out's last screen

    static AfterInterstitial main_screen() { return {}; }
    static AfterInterstitial go_to(std::string screen) { return {std::move(screen), false}; }
    static AfterInterstitial end_of_app() { return {{}, true}; }
};

// Opens the interstitial at the end of this frame, to be followed by `after`; the state keeps
// `after` (in `afteradsgoto`) for the interstitial's screen to be built with. Once the way out
// has begun (`exitfromadscreen`), every interstitial ends the app, whatever opened it.
void open_interstitial(App& app, AfterInterstitial after);

}  // namespace quillo::shell
