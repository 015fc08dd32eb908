#include "ads/interstitial_banner.h"

#include "engine/semantics.h"

#include <algorithm>

#include "shell/helpers.h"

namespace quillo::ads {

namespace {
constexpr double kStripWidth = 640;
constexpr double kStripSlideStep = 10;
}  // namespace

double InterstitialBanner::rest_y() const { return engine().room_height() - kHeight; }

void InterstitialBanner::on_create() {
    set_sprite("spr_bdadmain");
    x = 0;
    y = rest_y();
    choose();
}

void InterstitialBanner::choose() {
    count = st().spr_addynamic != 0 ? 4 : 3;
    if (current == -1) {
        current = count == 3 ? 3 : 1 + static_cast<int>(app.random.irandom(2));
    } else {
        const int before = current;
        while (current == before) current = 1 + static_cast<int>(app.random.irandom(count - 1));
        y = engine().room_height() + kHeight;
    }
    image_index = std::min(current, 3) - 1;
    rotation_start = platform().clock().now_ms();
}

void InterstitialBanner::on_step() {
    y = std::max(rest_y(), y - kStripSlideStep);
    if (platform().clock().now_ms() - rotation_start >= rotation_period) choose();
}

// It slides up frame by frame, then rests until the next rotation on the clock.
int InterstitialBanner::frames_until_step_changes() const {
    if (y > rest_y()) return 1;
    return engine::Engine::frames_for_ms(rotation_start + rotation_period - platform().clock().now_ms());
}

void InterstitialBanner::on_draw(platform::Canvas& canvas) {
    if (current < 1) return;
    if (current < kDownloaded) {
        canvas.sprite(sprite, current - 1, x, y, kStripWidth / sprite->width, kHeight / sprite->height);
        return;
    }
    int w = 0, h = 0;
    if (platform().pictures().picture_size(st().spr_addynamic, w, h) && w > 0 && h > 0)
        canvas.picture(st().spr_addynamic, x, y, kStripWidth / w, kHeight / h);
}

void InterstitialBanner::on_press() {
    if (visible) pressed = true;
}

void InterstitialBanner::on_release() {
    if (!pressed) return;
    pressed = false;
    shell::button_feedback(app);
    platform().system().open_url(app.config.link(app.config.bottom_banner.at(current - 1)), false);
    choose();
}

void InterstitialBanner::describe(engine::FieldSink& f) const {
    f.set("current", current);
    f.set("count", count);
    f.set("rotation_start", rotation_start);
    f.set("rotation_period", rotation_period);
    f.set("y", y);
    f.set("pressed", pressed);
}

void InterstitialBanner::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Advertisement", bbox());
}

}  // namespace quillo::ads
