#include "ads/webviewads.h"

#include "engine/semantics.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_title.h"
#include "ads/banner_picture_download.h"
#include "ads/home_page_button.h"
#include "ads/interstitial_banner.h"
#include "ads/link_service.h"
#include "ads/placeholder_ad.h"
#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/rooms.h"

namespace quillo::ads {

namespace {
constexpr int kStartDelay = 2, kFirstPoll = 5, kLeaveDelay = 5;  // frames
constexpr double kPollPeriod = 0.5;                             // seconds
constexpr double kZoomPercent = 200;
constexpr double kCountdownDy = 15, kCountdownGap = 8;  // px below the control, above the banner
constexpr double kFrameGap = 10;                        // px between the web view and the control

bool before_scale_with_web_ads(const shell::App& app, const shell::AfterInterstitial& after) {
    return !app.state.usevideoads && !after.screen.empty();
}
}  // namespace

bool shows_last_page(const shell::App& app, const shell::AfterInterstitial& after) {
    return after.exit_app || before_scale_with_web_ads(app, after);
}

bool WebViewAds::webview_used() const {
    return app.webview_ads_allowed() && !st().usevideoads;
}

void WebViewAds::on_room_start() {
    engine().listen_video_ads(*this, video_ads, [this](const engine::VideoAdReport& r) {
        if (r.kind != engine::VideoAdReport::Kind::other) continue_on();
    });
    set_sprite("spr_continue");
    x = kControlX;
    y = kControlY;
    image_index = 0;
    start_time = platform().clock().now_ms();
    ready = false;
    wait_time = kWait;
    title_scale = 1.5;
    actual_width = actual_height = 0;
    offline_picture = static_cast<int>(app.random.irandom(2));
    if (st().disableads != 0) {
        hide_webview_on_leave = false;
        continue_on();
        return;
    }
    if (st().usevideoads && app.variant().webview_ads) {
        hide_webview_on_leave = false;
        return;
    }
    ad_index = 1;
    reload_count = 0;
    st().bigblogad = false;
    banner_timer.set(kStartDelay);
    webview_timer.set(kStartDelay);
}

void WebViewAds::start_banner() {
    fetch_banner_picture(app);
    engine().create<InterstitialBanner>(0, engine().room_height(), app);
}

void WebViewAds::start_webview() {
    if (st().newtheme == 1) shell::set_background(app);
    hide_webview_on_leave = false;
    if (after.exit_app) image_index = 1;
    if (!app.webview_ads_allowed() || !platform().network().network_up()) return;
    frame = set_webview(app, frame_floor());
    if (shows_last_page(app, after)) {
        // The page loaded when the last visit was left waits, hidden, for its marker. Its size
        // is not known here, so actual stays 0 x 0 and the confirmed page is always fitted.
        wait_time = kShortWait;
        platform().web_view().show(false);
        if (before_scale_with_web_ads(app, after)) hide_webview_on_leave = true;
    } else {
        platform().web_view().create(first_ad_page(app, ad_index), frame.left, frame.top, frame.width, frame.height);
        platform().web_view().set_transparent(true);
        platform().web_view().set_zoom(frame.factor * kZoomPercent);
        platform().web_view().set_cookies(st().usecookies);
        platform().web_view().set_scrolling(frame.cut);
        platform().web_view().show(false);
        hide_webview_on_leave = true;
        actual_width = frame.width;
        actual_height = frame.height;
    }
    poll_timer.set(kFirstPoll);
}

void WebViewAds::place_controls(bool tall) {
    y = tall ? kControlTallY : kControlY;
    engine().for_each<HomePageButton>([tall](HomePageButton& g) { g.y = tall ? HomePageButton::kTallY : HomePageButton::kY; });
}

// The lowest display y the web view may reach: a gap above the continue control where it stands
// now (the home-page button beside it stands lower), so the frame never takes its touches and a
// page taller than that scrolls inside it.
double WebViewAds::frame_floor() const {
    const Display d = display_of(app);
    const engine::View& view = engine().view;
    return d.area_top + (bbox().top - kFrameGap - view.y) * d.height / view.h;
}

void WebViewAds::poll_title() {
    // The marker counts wherever the title holds it; only the part kept is cut.
    const std::string& whole = platform().web_view().title();
    const AdTitle title = read_ad_title(whole);
    page_title = platform::utf8_prefix(whole, platform::kMaxPageTitleBytes);
    if (!title.confirmed || !platform().network().network_up()) {
        poll_timer.set(engine::seconds_to_frames(kPollPeriod));
        return;
    }
    const bool tall = title.tall;
    place_controls(tall);
    st().bigblogad = tall;
    frame = webview_frame(display_of(app), tall, frame.factor, frame_floor());
    if (frame.width != actual_width || frame.height != actual_height) {
        platform().web_view().set_zoom(frame.factor * kZoomPercent);
        platform().web_view().set_scrolling(frame.cut);
        platform().web_view().resize(frame.width, frame.height);
        platform().web_view().move(frame.left, frame.top);
        actual_width = frame.width;
        actual_height = frame.height;
    }
    engine().for_each<PlaceholderAd>([](PlaceholderAd& p) { p.give_way(); });
    if (app.random.irandom(3) == 1) reload_timer.set(engine::seconds_to_frames(3 + app.random.random(6)));
}

void WebViewAds::reload() {
    if (!app.variant().webview_ads) return;
    platform().web_view().reload();
    ++reload_count;
    if (reload_count > 1) return;
    if (app.random.irandom(1) == 1) reload_timer.set(engine::seconds_to_frames(3 + app.random.random(7)));
}

void WebViewAds::on_step() {
    if (!ready && platform().clock().now_ms() - start_time > wait_time) ready = true;
    title_scale = std::max(1.0, title_scale - 0.01);
}

void WebViewAds::on_press() {
    if (!ready) return;
    platform().feedback().play_sound("click");
    continue_on();
}

void WebViewAds::on_right_press() {
    if (ready) continue_on();
}

void WebViewAds::on_back_key() {
    if (ready) continue_on();
}

// Continues once: later presses while the screen is being left change nothing.
void WebViewAds::continue_on() {
    if (leaving) return;
    if (after.exit_app) {
        // The page kept between visits goes with the app, whichever visit made it.
        if (platform().web_view().state().exists && webview_used())
            platform().web_view().destroy();
        shell::end_application(app);
        return;
    }
    leaving = true;
    // Nothing may bring the web view back up once it is hidden for the next screen.
    poll_timer.stop();
    reload_timer.stop();
    engine().for_each<PlaceholderAd>([](PlaceholderAd& p) { p.cancel_give_way(); });
    if (webview_used() && st().disableads == 0) platform().web_view().navigate(next_ad_page(app, ad_index + 1));
    if (hide_webview_on_leave && webview_used()) platform().web_view().show(false);
    leave_timer.set(kLeaveDelay);
}

std::string WebViewAds::countdown_text(double seconds) {
    return "Please Wait...##You can continue in " + shell::number_text(seconds) + " secs";
}

void WebViewAds::leave() {
    st().prevroom = shell::rooms::bigbannerroom;
    // A scale screen this build does not have leads to the main screen, never to a stall.
    const std::string& next = after.screen;
    engine().goto_room(!next.empty() && engine().has_room(next) ? next : std::string(shell::rooms::room0));
}

void WebViewAds::on_draw(platform::Canvas& canvas) {
    using platform::Font;
    using platform::HAlign;
    using platform::TextStyle;
    const double mid_x = engine::kRoomWidth / 2.0;
    const double logo_y = engine().room_height() / 2 - 100;
    canvas.sprite(engine().picture("spr_ads_logo"), 0, mid_x, logo_y, 0.5, 0.5, 0, platform::colors::white, 0.95);
    if (ready) {
        draw_self(canvas);
    } else {
        const double left = (wait_time - (platform().clock().now_ms() - start_time)) / 1000;
        const std::string countdown = countdown_text(left);
        // Under the control, unless that would run it behind the bottom banner (the tall
        // layout puts the control low): then it ends just above the banner's resting place.
        const double banner_top = engine().room_height() - InterstitialBanner::kHeight;
        const double top = std::min(y + kCountdownDy, banner_top - kCountdownGap - canvas.text_height(Font::normal, countdown));
        canvas.text(x, top, countdown, TextStyle{.font = Font::normal, .halign = HAlign::center});
    }
    canvas.text(mid_x, 20, "Quillo Digital Scales",
                TextStyle{.font = Font::large,
                          .halign = HAlign::center,
                          .wrap_width = engine::kRoomWidth - 20,
                          .xscale = title_scale,
                          .yscale = title_scale});
    canvas.text(mid_x, 100, "Like us on Social Media Sites!",
                TextStyle{.font = Font::normal, .halign = HAlign::center, .color = platform::colors::yellow});
    canvas.text(mid_x, 150, "Advertisements:", TextStyle{.font = Font::normal, .halign = HAlign::center});
    if (y == kControlY)
        canvas.text(mid_x, engine().room_height() - 130, "Hey, Why Not Try..",
                    TextStyle{.font = Font::normal, .halign = HAlign::center});
    if (app.variant().webview_ads && !platform().network().network_up())
        canvas.sprite(engine().picture("spr_offline_ads"), offline_picture, mid_x, logo_y);
}

void WebViewAds::on_app_end() {
    shell::nat_destroy(app);
    shell::exit_clean(app);
}

void WebViewAds::describe(engine::FieldSink& f) const {
    f.set("start_time", start_time);
    f.set("wait_time", wait_time);
    f.set("ready", ready);
    f.set("hide_webview_on_leave", hide_webview_on_leave);
    f.set("frame_width", frame.width);
    f.set("frame_height", frame.height);
    f.set("effective_factor", frame.factor);
    f.set("frame_left", frame.left);
    f.set("frame_top", frame.top);
    f.set("actual_width", actual_width);
    f.set("actual_height", actual_height);
    f.set("page_title", page_title);
    f.set("ad_index", ad_index);
    f.set("reload_count", reload_count);
    f.set("title_scale", title_scale);
    f.set("offline_picture", offline_picture);
    f.set("picture_request", banner_picture_coming(app));
    f.set("leaving", leaving);
}

void WebViewAds::describe_semantics(engine::SemanticList& out) const {
    const double w = engine::kRoomWidth;
    out.add(platform::Role::heading, "Quillo Digital Scales", engine::Box{0, 20, w, 90}).level = 1;
    out.add(platform::Role::text, "Like us on Social Media Sites!", engine::Box{20, 100, w - 20, 140});
    out.add(platform::Role::text, "Advertisements:", engine::Box{20, 150, w - 20, 190});
    const bool closes = after.exit_app;
    out.add(platform::Role::button, closes ? "Close app" : "Continue", bbox()).disabled = !ready;
    // The wait in whole seconds (the drawn hundredths would make a new description each frame),
    // and once it is over, that the way on is open. On the way out (passed through at once when
    // ads are off) there is nothing to wait for, and no wait to tell of.
    if (!leaving) {
        platform::SemanticNode& wait = out.add(platform::Role::status, "Wait", engine::Box{x - 250, y + kCountdownDy, x + 250, y + kCountdownDy + 70});
        if (ready) {
            wait.value = closes ? "You can close the app now" : "You can continue now";
        } else {
            const double left = std::ceil((wait_time - (platform().clock().now_ms() - start_time)) / 1000);
            platform::spoken_text(countdown_text(std::max(0.0, left)), wait.value);
            wait.countdown = true;
        }
    }
    if (y == kControlY)
        out.add(platform::Role::text, "Hey, Why Not Try..", engine::Box{20, engine().room_height() - 130, w - 20, engine().room_height() - 90});
}

}  // namespace quillo::ads
