#include "ads/promotion_strip.h"

#include "engine/semantics.h"

#include <algorithm>

#include "ads/ads_motion.h"
#include "ads/banner.h"
#include "ads/pause_ads_button.h"
#include "shell/helpers.h"
#include "shell/rooms.h"
#include "shell/status.h"

namespace quillo::ads {

namespace {
constexpr double kFirstChange = 7, kChange = 5;  // seconds
constexpr double kFadeStep = 0.02;
constexpr int kFrames[] = {0, 2, 3, 4};
}  // namespace

void PromotionStrip::on_create() {
    set_sprite("spr_placeholder_win");
    frame = kFrames[app.random.irandom(3)];
    image_index = frame;
    picture_timer.set(engine::seconds_to_frames(kFirstChange));
}

void PromotionStrip::show_next_picture() {
    picture_timer.set(engine::seconds_to_frames(kChange));
    if (house_ads_still(app)) return;  // the picture shown stays; the next change is a period on
    ++frame;
    if (frame == 1) frame = 2;
    if (frame > 4) frame = 0;
    image_index = frame;
    opacity = 0;
}

void PromotionStrip::on_step() {
    opacity = house_ads_still(app) ? 1.0 : std::min(1.0, opacity + kFadeStep);
    if (engine().room() != shell::rooms::helproom) x = engine().view.x;
}

// It fades in frame by frame, then follows the view, which moves only with input.
int PromotionStrip::frames_until_step_changes() const { return opacity < 1 ? 1 : engine::kNothingDue; }

void PromotionStrip::on_draw(platform::Canvas& canvas) {
    canvas.sprite(sprite, frame, x, y, 1, 1, 0, platform::colors::white, opacity);
}

void PromotionStrip::on_release() {
    if (frame == 0 || !visible || st().status != shell::status::idle) return;
    shell::button_feedback(app);
    switch (frame) {
        case 2: platform().system().open_url(app.config.link(app.config.rate_share_page), true); break;
        case 3: platform().system().open_url(app.config.facebook, false); break;
        case 4: platform().system().open_url(app.config.link("/mobileapps/quillo-digital-scales-app-videos/"), true); break;
        default: break;
    }
}

void PromotionStrip::describe(engine::FieldSink& f) const {
    f.set("frame", frame);
    f.set("opacity", opacity);
}

// The plain strip stands hidden over the promotion strip until the digital calibration shows it;
// the pause button stands with them.
void create_promotion_strip(shell::App& app, double x, double y) {
    app.engine.create<PromotionStrip>(x, y, app);
    app.engine.create<PlainPictureStrip>(x, y, app).depth = -1;
    app.engine.create<PauseAdsButton>(x, y, app);
}

void PromotionStrip::describe_semantics(engine::SemanticList& out) const {
    // Named as the picture in view titles itself; the first two only tell, they open nothing.
    static constexpr const char* kWords[] = {"Quillo Digital Scales. Weigh small things with your phone",
                                             "Quillo Digital Scales. Thank you for using the app", "Rate us",
                                             "Follow us on Facebook", "Watch the videos"};
    const int shown = frame >= 0 && frame < 5 ? frame : 0;
    out.add(shown < 2 ? platform::Role::text : platform::Role::button, kWords[shown], bbox());
}

}  // namespace quillo::ads
