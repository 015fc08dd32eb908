#include "scales/digital/calibrate_button.h"

#include <cmath>
#include <optional>

#include "ads/ads.h"
#include "engine/semantics.h"
#include "scales/common/common.h"
#include "scales/digital/promotional_lines.h"
#include "scales/digital/start_button.h"
#include "scales/digital/weighing.h"
#include "shell/calibrated.h"
#include "shell/helpers.h"
#include "shell/profile.h"
#include "shell/scale_kinds.h"
#include "shell/setting_numbers.h"
#include "shell/status.h"

namespace quillo::digital {

namespace {
constexpr int kDigitalScaleVideo = 1;
constexpr double kMessageRenewSeconds = 6;
constexpr char kNoTiltChange[] = "No tilt change was seen! Please calibrate again with the weight on the phone.";

void show_placeholder(shell::App& app, bool show) { app.house_ads->show_picture_strip(app, show); }
}  // namespace

CalibrateButton::CalibrateButton(shell::App& a) : Obj(a, "btn_calibrate") { set_sprite("spr_btn_calibrate"); }

void CalibrateButton::on_press() {
    if (!visible || st().status != shell::status::idle || engine().view.x != 0) return;
    shell::button_feedback(app);
    const shell::ScaleKind* kind = shell::find_scale_kind(st().scaletype);
    if (kind && kind->calibration == shell::ScaleKind::Calibration::on_main_page) {
        if (st().calfactor == 0)
            engine().ask_question(*this, msg, "Do you want to watch the video demonstration first? (Recommended!)",
                                  [this](const engine::DialogAnswer& answer) { take_video_answer(answer.ok); });
        else
            calibration_digital(app, *this);
    } else if (kind && kind->calibration == shell::ScaleKind::Calibration::on_own_screen) {
        // The scale's own screen runs it; the assembly tells us how to start it.
        if (app.begin_screen_calibration) app.begin_screen_calibration(app);
    }
    // The fake scale has nothing to calibrate.
}

void CalibrateButton::take_video_answer(bool watch) {
    if (watch)
        platform().system().open_url(ads::demo_video_page(app.config, kDigitalScaleVideo), true);
    else
        calibration_digital(app, *this);
}

void CalibrateButton::on_step() {
    const int status = st().status;
    if (!shell::status::calibrating(status)) return;
    const double elapsed = std::round((platform().clock().now_ms() - starttime) / 1000);
    if (elapsed < st().caltimeleft) return;
    if (status == shell::status::calibration_neutral)
        end_neutral_phase();
    else
        end_weight_phase();
}

// A calibration's phases end by the clock, looked at every frame while one runs.
int CalibrateButton::frames_until_step_changes() const {
    return shell::status::calibrating(st().status) ? 1 : engine::kNothingDue;
}

// A calibration still running when the main screen goes (the way out can take it in the two
// frames the banner needs to come down) is abandoned: the next screen starts idle.
void CalibrateButton::on_destroy() {
    if (shell::status::calibrating(st().status)) st().status = shell::status::idle;
}

void CalibrateButton::end_neutral_phase() {
    centre = platform().tilt().tilt_y();
    starttime = platform().clock().now_ms();
    st().status = shell::status::calibration_weight;
    st().caltimeleft = kWeightSeconds;
    platform().feedback().play_sound("beep");
    show_placeholder(app, true);
    renew_message();
    message_timer.set(engine::seconds_to_frames(kMessageRenewSeconds));
}

void CalibrateButton::end_weight_phase() {
    shell::AppState& s = st();
    const std::optional<double> factor =
        calibration_factor(shell::setting_amount(s.calweight), platform().tilt().tilt_y() - centre);
    s.status = shell::status::idle;
    if (!factor) {
        // Nothing was measured: the scale stays as it was, and nothing is stored.
        end_calibration();
        engine().show_notice(kNoTiltChange);
        return;
    }
    // A calibration weight that reads as 0 gives a factor that would leave the scale unusable:
    // the previous factor stays, and the user is told.
    const bool usable = shell::usable_factor(*factor);
    if (usable) s.calfactor = *factor;
    s.calibrated = shell::derive_calibrated(s);
    {
        shell::Profile ini = app.settings.open();
        ini.write(shell::settings::calweight, s.calweight);
        if (usable) ini.write(shell::settings::calfactor, s.calfactor);
    }
    end_calibration();
    if (!usable) engine().show_notice("Calibration Unsuccessful");
}

void CalibrateButton::end_calibration() {
    if (!app.variant().banner_stays_while_calibrating) shell::ads_show(app);
    if (StartButton* start = engine().find<StartButton>()) start->show_readiness();
    platform().feedback().play_sound("beep");
    show_placeholder(app, false);
}

void CalibrateButton::renew_message() { st().calibration_message = std::string(promotional_line(app.random)); }

void CalibrateButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    scales::draw_button_label(canvas, *this, "CALIBRATE");
}

void CalibrateButton::describe(engine::FieldSink& fields) const {
    fields.set("starttime", starttime);
    fields.set("centre", centre);
    fields.request("msg", msg);
}

void CalibrateButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Calibrate", bbox()).disabled = st().status != 0;
}

void calibration_digital(shell::App& app, CalibrateButton& button) {
    // Only Android keeps its banner up while calibrating.
    if (!app.variant().banner_stays_while_calibrating) shell::ads_hide(app);
    app.state.calibration_message = std::string(promotional_line(app.random));
    app.state.status = shell::status::calibration_neutral;
    if (StartButton* start = app.engine.find<StartButton>()) start->show_readiness();  // stops on frame 0
    app.platform.feedback().play_sound("beep");
    app.state.caltimeleft = CalibrateButton::kNeutralSeconds;
    button.starttime = app.platform.clock().now_ms();
}

}  // namespace quillo::digital
