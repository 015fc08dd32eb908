// The helpers that reach the runtime or the platform; the pure text helpers are in
// helpers_text.cpp.
#include "shell/app.h"
#include "shell/helpers.h"

namespace quillo::shell {

bool in_rectangle(const App& app, double left, double top, double right, double bottom) {
    const double x = app.engine.touch_x(), y = app.engine.touch_y();
    // A touch exactly on an edge shared by two rectangles is in neither.
    return left < x && x < right && top < y && y < bottom;
}

void vibrate(App& app) { immersion_play_effect(app, 60); }

void immersion_play_effect(App& app, int ms) {
    if (app.variant().vibrates) app.platform.feedback().vibrate(ms);
}

void button_feedback(App& app) {
    vibrate(app);
    app.platform.feedback().play_sound("click");
}

void short_button_feedback(App& app) {
    immersion_play_effect(app, kShortVibrationMs);
    app.platform.feedback().play_sound("click");
}

void adjust_view(App& app) {
    // Without fills_view the view keeps the size it had.
    if (app.variant().fills_view) {
        app.engine.view.w = engine::kRoomWidth;
        app.engine.view.h = engine::kViewHeight;
    }
}

void set_background(App& app) {
    // Values other than 1 select the classic backdrop.
    if (app.state.newtheme == 1) {
        app.engine.backdrop = "bg_newtheme";
        app.house_ads->style_picture_strip(app, true);
    } else {
        app.engine.backdrop = "bg_classic";
    }
}

void exit_clean(App& app) {
    if (app.state.spr_addynamic != 0) app.platform.pictures().free_picture(app.state.spr_addynamic);
    app.state.spr_addynamic = 0;
}

void end_application(App& app) {
    if (app.variant().own_exit) app.platform.system().exit_app();
    app.engine.end_app();
}

}  // namespace quillo::shell
