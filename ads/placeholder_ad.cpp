#include "ads/placeholder_ad.h"

#include "engine/semantics.h"

#include <cmath>

namespace quillo::ads {

namespace {
constexpr int kDelay = 3;  // frames
}  // namespace

void PlaceholderAd::on_create() {
    press_x = press_y = 0;
    link.clear();
    if (!stands_in_) return;
    picture_timer.set(kDelay);
}

void PlaceholderAd::give_way() {
    visible = false;
    web_view_timer.set(kDelay);
}

void PlaceholderAd::show_picture() {
    set_sprite("spr_adob_winphone");
    link = app.config.link("/apps_for_mobiles/");
}

void PlaceholderAd::show_web_view() {
    if (app.variant().webview_ads) platform().web_view().show(true);
    engine().destroy(*this);
}

void PlaceholderAd::on_press() {
    if (!visible) return;
    pressed = true;
    press_x = engine().touch_x();
    press_y = engine().touch_y();
}

void PlaceholderAd::on_release() {
    if (!visible || !pressed) return;
    pressed = false;
    const double moved = std::hypot(engine().touch_x() - press_x, engine().touch_y() - press_y);
    if (moved <= kTapSlack && !link.empty()) platform().system().open_url(link, true);
}

void PlaceholderAd::describe(engine::FieldSink& f) const {
    f.set("pressed", pressed);
    f.set("press_x", press_x);
    f.set("press_y", press_y);
    f.set("link", link);
}

void PlaceholderAd::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "See all apps", bbox());
}

}  // namespace quillo::ads
