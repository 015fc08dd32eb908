// The interstitial's controller, drawn as its continue control: it starts the bottom banner and
// the web-view ad, confirms the ad page by its title marker, counts down the wait and, once the
// user continues, does what the interstitial was opened for: opens the next screen, or ends the
// app on the way out.
#pragma once

#include <string>
#include <utility>

#include "ads/webview_frame.h"
#include "shell/app.h"
#include "shell/interstitial.h"

namespace quillo::ads {

class WebViewAds final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr double kControlX = 320, kControlY = 850, kControlTallY = 950;
    static constexpr double kWait = 10000, kShortWait = 6000;  // ms

    WebViewAds(shell::App& app, shell::AfterInterstitial after) : Obj(app, "WebViewAds"), after(std::move(after)) {}

    const shell::AfterInterstitial after;

    double start_time = 0;
    double wait_time = kWait;
    bool ready = false;
    bool hide_webview_on_leave = false;
    WebViewFrame frame;             // as set_webview worked it out, then as the page confirmed it
    double actual_width = 0, actual_height = 0;
    std::string page_title;
    int ad_index = 1;
    int reload_count = 0;
    double title_scale = 1.5;
    int offline_picture = 0;
    engine::Request video_ads;  // listens for the video ad's end while the screen is up
    bool leaving = false;

    engine::Timer webview_timer{*this, 0, [this] { start_webview(); }};
    engine::Timer poll_timer{*this, 3, [this] { poll_title(); }};
    engine::Timer banner_timer{*this, 4, [this] { start_banner(); }};
    engine::Timer reload_timer{*this, 10, [this] { reload(); }};
    engine::Timer leave_timer{*this, 11, [this] { leave(); }};

    void on_room_start() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_press() override;
    void on_right_press() override;
    void on_back_key() override;
    void on_app_end() override;
    void describe(engine::FieldSink& fields) const override;
    // The wait's text with `seconds` left ("#" breaks its lines).
    static std::string countdown_text(double seconds);

private:
    bool webview_used() const;
    void start_banner();
    void start_webview();
    void poll_title();
    void reload();
    void continue_on();
    void leave();
    void place_controls(bool tall);
    double frame_floor() const;
};

// Whether the interstitial shows again the page loaded when the last visit was left (hidden
// until its marker comes) in place of the maker's-apps picture and a new page: on the way out,
// and before a scale screen in web-ad mode.
bool shows_last_page(const shell::App& app, const shell::AfterInterstitial& after);

}  // namespace quillo::ads
