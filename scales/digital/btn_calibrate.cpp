#include "scales/digital/btn_calibrate.h"

#include "engine/semantics.h"

#include <cmath>

#include "ads/ads.h"
#include "scales/digital/btn_start.h"
#include "scales/digital/button_label.h"
#include "scales/digital/calibration_digital.h"
#include "scales/digital/promotional_lines.h"
#include "scales/digital/weighing.h"
#include "shell/calibrated.h"
#include "shell/helpers.h"
#include "shell/profile.h"
#include "shell/scale_kinds.h"
#include "shell/setting_numbers.h"

namespace quillo::digital {
namespace {

constexpr int kDigitalScaleVideo = 1;
constexpr double kMessageRenewSeconds = 6;

void show_placeholder(shell::App& app, bool show) { app.house_ads->show_picture_strip(app, show); }

}  // namespace

btn_calibrate::btn_calibrate(shell::App& a) : Obj(a, "btn_calibrate") { set_sprite("spr_btn_calibrate"); }

void btn_calibrate::on_press() {
    if (!visible || st().status != 0 || engine().view.x != 0) return;
    shell::button_feedback(app);
    const shell::ScaleKind* kind = shell::find_scale_kind(st().scaletype);
    if (kind && kind->calibration == shell::ScaleKind::Calibration::on_main_page) {
        if (st().calfactor == 0)
            msg = platform().show_question("Do you want to watch the video demonstration first? (Recommended!)");
        else
            calibration_digital(app, *this);
    } else if (kind && kind->calibration == shell::ScaleKind::Calibration::on_own_screen) {
        // The scale's own screen runs it; the assembly tells us how to start it.
        if (app.begin_screen_calibration) app.begin_screen_calibration(app);
    }
    // The fake scale has nothing to calibrate.
}

void btn_calibrate::on_async(const platform::AsyncResult& result) {
    if (result.kind != platform::AsyncResult::Kind::dialog || msg == platform::kNoHandle || result.handle != msg)
        return;
    msg = platform::kNoHandle;
    if (result.ok)
        platform().open_url(ads::demo_video_page(app.config, kDigitalScaleVideo), true);
    else
        calibration_digital(app, *this);
}

void btn_calibrate::on_step() {
    const int status = st().status;
    if (status != 1 && status != 2) return;
    const double elapsed = std::round((platform().now_ms() - starttime) / 1000);
    if (elapsed < st().caltimeleft) return;
    if (status == 1)
        end_neutral_phase();
    else
        end_weight_phase();
}

// A calibration still running when the main screen goes (the way out can take it in the two
// frames the banner needs to come down) is abandoned: the next screen starts idle.
void btn_calibrate::on_destroy() {
    if (st().status == 1 || st().status == 2) st().status = 0;
}

void btn_calibrate::end_neutral_phase() {
    centre = platform().tilt_y();
    starttime = platform().now_ms();
    st().status = 2;
    st().caltimeleft = kWeightSeconds;
    platform().play_sound("beep");
    show_placeholder(app, true);
    st().calibration_message = std::string(promotional_line(app.random));
    set_timer(kMessageTimer, engine::seconds_to_frames(kMessageRenewSeconds));
}

void btn_calibrate::end_weight_phase() {
    shell::AppState& s = st();
    s.calfactor = calibration_factor(shell::setting_amount(s.calweight), platform().tilt_y() - centre);
    s.status = 0;
    // Derived as the main screen derives it: a calibration weight that reads as 0 gives factor
    // 0, which the next opening of the main screen takes for "not calibrated"; say so now.
    s.calibrated = shell::derive_calibrated(s);
    if (!app.android()) shell::ads_show(app);
    {
        shell::Profile ini(platform());
        ini.write(shell::settings::calweight, s.calweight);
        ini.write(shell::settings::calfactor, s.calfactor);
    }
    if (btn_start* start = engine().find<btn_start>()) start->show_readiness();
    platform().play_sound("beep");
    show_placeholder(app, false);
}

void btn_calibrate::on_timer(int n) {
    if (n == kMessageTimer) st().calibration_message = std::string(promotional_line(app.random));
}

void btn_calibrate::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    draw_button_label(canvas, *this, "CALIBRATE");
}

void btn_calibrate::describe(engine::FieldSink& fields) const {
    fields.set("starttime", starttime);
    fields.set("centre", centre);
    if (msg == platform::kNoHandle) fields.null("msg");
    else fields.set("msg", msg);
}

void btn_calibrate::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Calibrate", bbox()).disabled = st().status != 0;
}

}  // namespace quillo::digital
