#include "shell/main_screen_controller.h"

#include "engine/semantics.h"

#include <cmath>
#include <vector>

#include "shell/calibrated.h"
#include "shell/fitted_text.h"
#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/profile.h"
#include "shell/scale_selector.h"
#include "shell/setting_numbers.h"
#include "shell/settings_model.h"
#include "shell/roles.h"
#include "shell/rooms.h"
#include "shell/scale_kinds.h"
#include "shell/status.h"

namespace quillo::shell {
namespace {

constexpr double kTitleFull = 0.5;
constexpr double kPanelMargin = 10;  // kept free inside each side of the status panel

}  // namespace

std::string calibrated_panel_text(const AppState& s, bool showcase_fake) {
    const std::string head = "v" + s.version + " Calibrated!#Cal Weight: " + s.calweight + " (MG)#";
    // A text that names no kind is read as the kind without a factor (it never lasts: the
    // knob's snap at the opening makes it a kind).
    const ScaleKind* kind = find_scale_kind(s.scaletype);
    return head + (kind ? kind->panel_line : find_scale_kind("Fake")->panel_line)(s, showcase_fake);
}

MainScreenController::MainScreenController(App& a) : MainController(a, "btnloader") { set_sprite("spr_title"); }

// The opening, in order; room0 is built afresh each time it is entered.
void MainScreenController::on_create() {
    AppState& s = st();
    msg.forget();
    xscale = 0.1;
    s.caltimeleft = 0;
    s.calfactor = 0;
    s.scaletype = "Digital";
    s.status = status::idle;
    load_settings();
    set_background(app);
    s.afteradsgoto = {};  // the last interstitial's way on is spent
    if (SelectorKnob* knob = engine().find<SelectorKnob>()) {
        knob->place_for(s.scaletype);
        knob->snap();
    }
    refresh_calibrated(app);
    if (s.firstrunhelp == "show") {
        s.prevroom = rooms::bigbannerroom;
        engine().goto_room(rooms::helproom);
        return;
    }
    app.house_ads->create_promotion_strip(app, engine().view.x, 957);
    ads_show(app);
}

void MainScreenController::load_settings() {
    AppState& s = st();
    Profile ini = app.settings.open();
    shell::load_settings(ini, s, main_screen);
    // The help screen shows its video note on the visit after this one.
    ini.write(settings::shown_vid_help_note, 0);
}

void MainScreenController::on_room_start() {
    st().exitfromadscreen = false;
    engine().background = platform::colors::black;
}

void MainScreenController::on_step() {
    if (xscale < kTitleFull) xscale += 0.02;
    // Once a frame, for the panel's drawing and its description alike.
    const AppState& s = app.state;
    if (!s.calibrated || s.status == 1 || s.status == 2) return;
    std::string text = calibrated_panel_text(s, app.variant().showcase_fake);
    if (text == calibrated_text_) return;
    calibrated_text_ = std::move(text);
    calibrated_spoken_ = platform::spoken_text(calibrated_text_);
}

// The title grows at the opening, and a calibration's countdown reads the clock; the panel's
// text otherwise follows the state.
int MainScreenController::frames_until_step_changes() const {
    return xscale < kTitleFull || status::calibrating(app.state.status) ? 1 : engine::kNothingDue;
}

void MainScreenController::on_press() {
    button_feedback(app);
    platform().system().open_url(app.config.link(app.config.app_page), true);
}

void MainScreenController::take_list_choice(const SettingRow* setting, int row) {
    AppState& s = st();
    if (!setting) return;
    if (auto choice = setting->field.choice(row)) s.*setting->text = std::string(*choice);
}

void MainScreenController::on_escape_key() {
    // An open pick-list takes Escape itself; this only runs once every list is gone.
    if (list_open(app)) {
        close_all_lists(app);
        return;
    }
    engine().ask_question(*this, msg, "Disconnect and close the app?", [this](const engine::DialogAnswer& answer) {
        ads_show(app);
        if (answer.ok) end_application(app);
    });
}

void MainScreenController::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    if (engine().view.x != 0) return;
    draw_panel(canvas);
}

std::string MainScreenController::phase_line() const {
    const AppState& s = app.state;
    return s.status == status::calibration_neutral ? "Leave phone in neutral position" : "Place Calibration Weight (" + s.calweight + "MG)";
}

double MainScreenController::seconds_left() const {
    const CalibrationClock* clock = app.engine.find<CalibrationClock>();
    const double started = clock ? clock->phase_started_ms() : app.platform.clock().now_ms();
    const double passed = (app.platform.clock().now_ms() - started) / 1000;
    return std::round(app.state.caltimeleft - passed) + 0.0;  // never "-0"
}

void MainScreenController::draw_panel(platform::Canvas& canvas) const {
    const engine::View& view = app.engine.view;
    const AppState& s = app.state;
    const double l = view.x + 55, r = view.x + view.w - 55, mid = view.x + 320;
    canvas.rect(l, 455, r, 605, platform::colors::black, 0.8);
    canvas.rect(l, 455, r, 605, platform::colors::silver, 1, true);
    if (status::calibrating(s.status)) {
        canvas.text(mid, 470, phase_line(), platform::centred_style(platform::Font::normal));
        canvas.text(view.x + 160, 520, "Please Wait", platform::centred_style(platform::Font::normal));
        canvas.text(view.x + 480, 520, "Seconds....", platform::centred_style(platform::Font::normal));
        canvas.text(mid, 515, number_text(seconds_left()), platform::centred_style(platform::Font::large));
        canvas.text(mid, 570, s.calibration_message, platform::centred_style(platform::Font::small));
    } else if (!s.calibrated) {
        canvas.text(mid, 490, "Please calibrate first!", platform::centred_style(platform::Font::large));
    } else {
        // A hand-edited factor or weight of hundreds of digits is cut at the panel's edge.
        const double width = r - l - 2 * kPanelMargin;
        canvas.text(mid, 475, cut_to_width(canvas, platform::Font::normal, calibrated_text_, width),
                    platform::centred_style(platform::Font::normal));
    }
}

void MainScreenController::on_app_end() {
    nat_destroy(app);
    exit_clean(app);
}

void MainScreenController::describe(engine::FieldSink& fields) const {
    fields.request("msg", msg);
    fields.set("title_scale", xscale);
}

void MainScreenController::describe_semantics(engine::SemanticList& out) const {
    // The title opens the app's page; the status panel, as it reads now, is on the main page only.
    out.add(platform::Role::button, "App page", bbox());
    if (engine().view.x != shell::pages::kMainPage) return;
    const AppState& s = app.state;
    const double page = shell::pages::kMainPage;
    platform::SemanticNode& panel =
        out.add(platform::Role::readout, "Status", engine::Box{page + 55, 455, page + engine::kRoomWidth - 55, 605});
    if (status::calibrating(s.status)) {
        panel.value = phase_line() + ". Please Wait " + number_text(seconds_left()) + " Seconds.";
        panel.countdown = true;
        // The line of news beneath is read, not announced.
        panel.bottom = 560;
        if (!s.calibration_message.empty())
            out.add_spoken(platform::Role::text, s.calibration_message, engine::Box{page + 55, 560, page + engine::kRoomWidth - 55, 605});
    } else if (!s.calibrated) {
        panel.value = "Please calibrate first!";
    } else {
        panel.value = calibrated_spoken_;
    }
}

}  // namespace quillo::shell
