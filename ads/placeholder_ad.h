// The interstitial's placeholder ad: the maker's-apps picture that stands where the web-view ad
// will appear, until the interstitial has confirmed the ad page; then it gives way to the web view.
// Where the interstitial shows the last visit's page again, no picture stands in for it.
#pragma once

#include <string>

#include "shell/app.h"

namespace quillo::ads {

class PlaceholderAd final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr double kTapSlack = 50;  // px between press and release

    PlaceholderAd(shell::App& app, bool stands_in) : Obj(app, "adob_winphone"), stands_in_(stands_in) {}

    bool pressed = false;
    double press_x = 0, press_y = 0;
    std::string link;  // empty: none
    engine::Timer picture_timer{*this, 0, [this] { show_picture(); }};
    engine::Timer web_view_timer{*this, 1, [this] { show_web_view(); }};

    // The ad page is confirmed: hide now, show the web view 3 frames later and go.
    void give_way();
    // The screen is being left: the web view is not to be shown any more.
    void cancel_give_way() { web_view_timer.stop(); }

    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_global_release() override { pressed = false; }
    void describe(engine::FieldSink& fields) const override;

private:
    void show_picture();
    void show_web_view();
    const bool stands_in_;  // shows the picture
};

}  // namespace quillo::ads
