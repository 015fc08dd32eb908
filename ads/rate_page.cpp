// The rate page of the main screen: the rate button with the page's heading and the picture of
// the app's web address; the share buttons and the back button come from their own owners.
#include "ads/rate_page.h"

#include "ads/ads.h"
#include "engine/semantics.h"
#include "shell/app.h"
#include "shell/helpers.h"
#include "shell/rooms.h"
#include "shell/status.h"

namespace quillo::ads {

namespace {
constexpr double kHeadingAbove = 190, kSublineAbove = 130;

constexpr double kCaptionBelow = 150;

constexpr double kRateButtonY = 350, kPictureY = 590;
}  // namespace

RatePageButton::RatePageButton(shell::App& a) : Obj(a, "btn_ratescreen") { set_sprite("spr_btn_ratescreen"); }

void RatePageButton::on_press() {
    if (!visible || st().status != shell::status::idle) return;
    shell::button_feedback(app);
    slide.start(100, shell::pages::kRatePage);
}

void RatePageButton::describe(engine::FieldSink& fields) const { slide.describe(fields); }

void RatePageButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Rate", bbox()).disabled = st().status != 0;
}

RateButton::RateButton(shell::App& a) : Obj(a, "btn_rate") { set_sprite("spr_btn_rate"); }

void RateButton::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(app.config.link(app.config.rate_share_page), true);
}

void RateButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle heading{platform::Font::large, platform::HAlign::center, platform::VAlign::middle};
    canvas.text(x, y - kHeadingAbove, "Enjoying Quillo Digital Scales?", heading);
    platform::TextStyle line{platform::Font::normal, platform::HAlign::center, platform::VAlign::middle,
                             platform::colors::silver};
    canvas.text(x, y - kSublineAbove, "A rating helps others find the app.", line);
    platform::TextStyle label{platform::Font::large, platform::HAlign::center, platform::VAlign::middle};
    canvas.text(x, y, "Rate this app", label);
}

void RateButton::describe_semantics(engine::SemanticList& out) const {
    const engine::Box b = bbox();
    out.add(platform::Role::heading, "Enjoying Quillo Digital Scales?",
            engine::Box{b.left, y - kHeadingAbove - 25, b.right, y - kHeadingAbove + 25}).level = 1;
    out.add(platform::Role::text, "A rating helps others find the app.",
            engine::Box{b.left, y - kSublineAbove - 20, b.right, y - kSublineAbove + 20});
    out.add(platform::Role::button, "Rate this app", b);
}

SiteQrCode::SiteQrCode(shell::App& a) : Obj(a, "QRCODEOB") { set_sprite("spr_qrcode"); }

void SiteQrCode::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    platform().system().open_url(app.config.link(app.config.app_page), true);
}

void SiteQrCode::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle caption{platform::Font::normal, platform::HAlign::center, platform::VAlign::middle,
                                platform::colors::silver};
    canvas.text(x, y + kCaptionBelow, "Visit the app's web site", caption);
}

void SiteQrCode::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Visit the app's web site", bbox());
}

void create_rate_screen_button(shell::App& app, double x, double y) { app.engine.create<RatePageButton>(x, y, app); }

void create_rate_page(shell::App& app, double page_x) {
    const double centre = page_x + engine::kRoomWidth / 2;
    app.engine.create<RateButton>(centre, kRateButtonY, app);
    app.engine.create<SiteQrCode>(centre, kPictureY, app);
}

}  // namespace quillo::ads
