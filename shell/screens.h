// Where the screens meet: each subsystem builds its own screens and the pieces it places on
// another subsystem's screen. register_rooms (shell/rooms.cpp) wires the screens up.
#pragma once

namespace quillo::shell {
struct App;
void build_loadroom(App& app);
void build_room0(App& app);
}  // namespace quillo::shell

namespace quillo::ads {
// The interstitial screen, and the top banner's two requests.
void build_bigbannerroom(shell::App& app);
void ads_show(shell::App& app);
void ads_hide(shell::App& app);
// The promotion strip at (x, y) on the main screen.
void create_promotion_strip(shell::App& app, double x, double y);
// Hides the embedded web view and points it at the house-ad page of that index (Android, when
// web views are allowed; the caller checks).
void reset_webview_add(shell::App& app, int index);
}  // namespace quillo::ads

namespace quillo::engage {
void build_helproom(shell::App& app);
}  // namespace quillo::engage

namespace quillo::digital {
void build_scalesroom(shell::App& app);
// The start and calibrate buttons on the main page of room0.
void create_room0_buttons(shell::App& app);
// When the running calibration phase began (btn_calibrate's starttime, run-clock ms): the main
// screen's countdown reads it.
double calibration_starttime(shell::App& app);
}  // namespace quillo::digital

namespace quillo::widgets {
// The Digital, Visual and Fake settings pages at x 640, 1280 and 1920 of room0.
void create_settings_pages(shell::App& app);
}  // namespace quillo::widgets

namespace quillo::push {
// The push handler, made once at the start of the run; it outlives every screen.
void create_pushob(shell::App& app);
}  // namespace quillo::push
