// The interstitial screen, built for what follows it (shell/interstitial.h): its controller (the
// continue control), the placeholder ad and the button to the maker's site; the controller adds
// the bottom banner.
#include "ads/ads.h"
#include "ads/home_page_button.h"
#include "ads/placeholder_ad.h"
#include "ads/webviewads.h"

namespace quillo::ads {

void build_bigbannerroom(shell::App& app) {
    app.engine.backdrop = "bg_classic";
    const shell::AfterInterstitial& after = app.state.afteradsgoto;
    app.engine.create<WebViewAds>(WebViewAds::kControlX, WebViewAds::kControlY, app, after);
    app.engine.create<PlaceholderAd>(320, 280, app, !shows_last_page(app, after));
    app.engine.create<HomePageButton>(HomePageButton::kX, HomePageButton::kY, app);
}

}  // namespace quillo::ads
