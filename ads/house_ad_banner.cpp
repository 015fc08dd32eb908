#include "ads/house_ad_banner.h"

#include "engine/semantics.h"

#include "ads/ads_motion.h"
#include "ads/banner.h"
#include "ads/placeholder_ad.h"
#include "ads/rate_dialog.h"
#include "shell/helpers.h"
#include "shell/rooms.h"

namespace quillo::ads {

namespace {
constexpr double kWidth = 640, kHeight = 100;
constexpr double kSlideStep = 10;
constexpr double kPressableY = -20;  // the strip has almost slid in
constexpr int kFirstDrawnYear = 2018;
constexpr double kSystemBannerGap = 130;  // above the display's bottom edge

int entry_count(const shell::App& app) { return static_cast<int>(app.config.top_banner.size()); }
}  // namespace

void HouseAdBanner::on_create() {
    if (st().disableads != 0) {
        engine().destroy(*this);
        return;
    }
    x = engine().view.x;
    y = kHiddenY;
    show_entry(static_cast<int>(app.random.irandom(entry_count(app) - 1)));
    previous = current;
    rotation_start = platform().clock().now_ms();
    system_banner(true);
}

// However the banner goes (taken down, or with its screen), Windows Phone's own banner goes too.
void HouseAdBanner::on_destroy() { system_banner(false); }

void HouseAdBanner::system_banner(bool on) {
    if (app.variant().system_banner) platform().screen().system_ad_banner(on, kSystemBannerGap);
}

void HouseAdBanner::remove_later() {
    removal_timer.set(2);
    system_banner(false);
}

void HouseAdBanner::keep() {
    removal_timer.stop();
    system_banner(true);
}

void HouseAdBanner::show_entry(int index) {
    current = index;
    set_sprite(app.config.top_banner.at(index).picture);
    if (sprite) {
        xscale = kWidth / sprite->width;
        yscale = kHeight / sprite->height;
    }
}

void HouseAdBanner::next_entry() {
    int index = previous;
    while (index == previous) index = static_cast<int>(app.random.irandom(entry_count(app) - 1));
    show_entry(index);
    previous = current;
}

void HouseAdBanner::on_step() {
    x = engine().view.x;
    if (house_ads_still(app)) {
        // The ad shown stays, in place; the next one's full period starts once they move again.
        y = 0;
        rotation_start = platform().clock().now_ms();
        return;
    }
    y = y < 0 ? y + kSlideStep : 0;
    if (platform().clock().now_ms() - rotation_start >= rotation_period) {
        rotation_start = platform().clock().now_ms();
        y = kHiddenY;
        next_entry();
        visible = true;
    }
}

// It slides in frame by frame, then rests until the next rotation on the clock; still ads
// rest until something else changes (a press on Pause ads is input).
int HouseAdBanner::frames_until_step_changes() const {
    if (y < 0) return 1;
    if (house_ads_still(app)) return engine::kNothingDue;
    return engine::Engine::frames_for_ms(rotation_start + rotation_period - platform().clock().now_ms());
}

bool HouseAdBanner::drawn() const {
    return engine().view.x != shell::pages::kRatePage && sprite != nullptr && platform().clock().year() >= kFirstDrawnYear;
}

// It slides in to rest at the page's top edge.
double HouseAdBanner::bottom_at_rest() const { return visible && drawn() ? sprite->height * yscale : 0; }

void HouseAdBanner::on_draw(platform::Canvas& canvas) {
    if (drawn()) canvas.sprite(sprite, 0, engine().view.x, y, xscale, yscale);
}

// A strip that is not drawn takes no taps either.
void HouseAdBanner::on_press() {
    if (visible && y > kPressableY && drawn()) pressed = true;
}

void HouseAdBanner::on_release() {
    if (!pressed) return;
    pressed = false;
    shell::button_feedback(app);
    platform().system().open_url(app.config.link(app.config.top_banner.at(current).address), true);
}

void HouseAdBanner::remove() {
    engine().for_each<PlaceholderAd>([this](PlaceholderAd& p) { engine().destroy(p); });
    engine().destroy(*this);
    if (st().exitfromadscreen) open_rate_dialog(app, engine().view.x + kWidth / 2, engine().room_height() / 2);
}

void HouseAdBanner::describe(engine::FieldSink& f) const {
    std::vector<std::string> entries;
    for (const auto& e : app.config.top_banner) entries.push_back(app.config.link(e.address));
    f.set("entries", entries);
    f.set("current", current);
    f.set("previous", previous);
    f.set("rotation_start", rotation_start);
    f.set("rotation_period", rotation_period);
    f.set("y", y);
    f.set("pressed", pressed);
}

void ads_show(shell::App& app) {
    if (app.state.disableads != 0) return;
    // The last request wins: a banner still waiting to be taken down stays, except on the way
    // out, whose take-down opens the rate dialog.
    if (HouseAdBanner* banner = app.engine.find<HouseAdBanner>()) {
        if (!app.state.exitfromadscreen) banner->keep();
        return;
    }
    app.engine.create<HouseAdBanner>(app.engine.view.x, HouseAdBanner::kHiddenY, app);
}

void ads_hide(shell::App& app) {
    if (HouseAdBanner* banner = app.engine.find<HouseAdBanner>()) {
        banner->remove_later();
        return;
    }
    if (app.state.exitfromadscreen)
        open_rate_dialog(app, app.engine.view.x + kWidth / 2, app.engine.room_height() / 2);
}

void HouseAdBanner::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Advertisement", bbox());
}

}  // namespace quillo::ads
