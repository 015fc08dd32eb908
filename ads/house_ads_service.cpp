// The house ads the app context holds: the ads subsystem's requests behind the shell's
// interface.
#include "ads/ads.h"
#include "ads/banner.h"
#include "ads/promotion_strip.h"
#include "shell/app.h"

namespace quillo::ads {
namespace {

class HouseAdsService final : public shell::HouseAds {
public:
    void ads_show(shell::App& app) const override { ads::ads_show(app); }
    void ads_hide(shell::App& app) const override { ads::ads_hide(app); }
    void create_promotion_strip(shell::App& app, double x, double y) const override {
        ads::create_promotion_strip(app, x, y);
    }
    void reset_webview_add(shell::App& app, int index) const override { ads::reset_webview_add(app, index); }
    void show_picture_strip(shell::App& app, bool show) const override {
        if (PlainPictureStrip* strip = app.engine.find<PlainPictureStrip>()) strip->visible = show;
    }
    void style_picture_strip(shell::App& app, bool new_theme) const override {
        if (PlainPictureStrip* strip = app.engine.find<PlainPictureStrip>())
            strip->set_sprite(new_theme ? "spr_placeholder_new" : "spr_placeholder");
    }
};

}  // namespace

const shell::HouseAds& house_ads() {
    // Built on the first call and kept until the program ends.
    static const HouseAdsService service;
    return service;
}

}  // namespace quillo::ads
