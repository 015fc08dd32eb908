// The house promotion every screen may ask for: the top banner, the promotion strip with its
// plain picture strip, and the embedded web view's ad page. The ads subsystem implements it;
// the app context holds it, so the screens below ads reach it without including ads.
#pragma once

namespace quillo::shell {

struct App;

class HouseAds {
public:
    virtual ~HouseAds() = default;
    // The top banner's two requests.
    virtual void ads_show(App& app) const = 0;
    virtual void ads_hide(App& app) const = 0;
    // The promotion strip at (x, y) on the main screen.
    virtual void create_promotion_strip(App& app, double x, double y) const = 0;
    // Hides the embedded web view and points it at the house-ad page of that index (Android,
    // when web views are allowed; the caller checks).
    virtual void reset_webview_add(App& app, int index) const = 0;
    // The plain picture strip: shown while the digital calibration counts down, and in the
    // classic or the new theme's picture.
    virtual void show_picture_strip(App& app, bool show) const = 0;
    virtual void style_picture_strip(App& app, bool new_theme) const = 0;
};

// The same requests through the app context's house ads.
void ads_show(App& app);
void ads_hide(App& app);

}  // namespace quillo::shell
