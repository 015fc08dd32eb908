#include "scales/digital/start_button.h"

#include "engine/semantics.h"

#include "scales/common/common.h"
#include "shell/helpers.h"
#include "shell/interstitial.h"
#include "shell/scale_kinds.h"
#include "shell/status.h"

namespace quillo::digital {
namespace {
constexpr double kReadySpeed = 0.1;
}

StartButton::StartButton(shell::App& a) : Obj(a, "btn_start") { set_sprite("spr_btn_start"); }

void StartButton::show_readiness() {
    const int status = st().status;
    if (status == shell::status::idle && st().calibrated) {
        image_speed = kReadySpeed;
    } else if (status == shell::status::idle || shell::status::calibrating(status)) {
        image_speed = 0;
        image_index = 0;
    }
}

void StartButton::show_calibrated(bool calibrated) { image_speed = calibrated ? kReadySpeed : 0; }

void StartButton::on_press() {
    if (!visible || st().status != shell::status::idle) return;
    shell::button_feedback(app);
    st().status = shell::status::idle;
    const shell::ScaleKind* kind = shell::find_scale_kind(st().scaletype);
    if (!kind) return;
    if (kind->calibrated && !st().calibrated) {
        refuse();
        return;
    }
    shell::open_interstitial(app, shell::AfterInterstitial::go_to(kind->screen));
}

void StartButton::refuse() {
    shell::ads_hide(app);
    engine().show_message(*this, msg, "Please calibrate the digital scales first!",
                          [this](const engine::DialogAnswer&) { shell::ads_show(app); });
}

void StartButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    scales::draw_button_label(canvas, *this, "START");
}

void StartButton::describe(engine::FieldSink& fields) const {
    fields.request("msg", msg);
}

void StartButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Start", bbox()).disabled = st().status != 0;
}

}  // namespace quillo::digital
