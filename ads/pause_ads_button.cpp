#include "ads/pause_ads_button.h"

#include "engine/semantics.h"
#include "engine/engine.h"
#include "shell/helpers.h"

namespace quillo::ads {

namespace {
constexpr double kMainPageX = 320, kMainPageY = 923;  // between the scale buttons and the strip
constexpr double kOtherPageX = 200, kOtherPageY = 1050;  // the bottom row's left, read before Back
constexpr int kPauseFrame = 0, kPlayFrame = 1;
}  // namespace

void PauseAdsButton::on_create() {
    set_sprite("spr_btn_pauseads");
    refresh();
}

void PauseAdsButton::refresh() {
    const double view_x = engine().view.x;
    const bool main_page = view_x < engine::kRoomWidth / 2;
    x = view_x + (main_page ? kMainPageX : kOtherPageX);
    y = main_page ? kMainPageY : kOtherPageY;
    visible = !platform().screen().reduced_motion();
    image_index = st().ads_paused ? kPlayFrame : kPauseFrame;
}

void PauseAdsButton::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    st().ads_paused = !st().ads_paused;
    refresh();
}

void PauseAdsButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, st().ads_paused ? "Play ads" : "Pause ads", bbox());
}

}  // namespace quillo::ads
