// The rate page of the main screen: the rate button with the page's heading and the picture of
// the app's web address; the share buttons and the back button come from their own owners.
#include "ads/site_qr_code.h"
#include "ads/ads.h"
#include "ads/btn_rate.h"
#include "ads/btn_ratescreen.h"
#include "shell/app.h"

namespace quillo::ads {
namespace {
constexpr double kRateButtonY = 350, kPictureY = 590;
}

void create_rate_screen_button(shell::App& app, double x, double y) { app.engine.create<btn_ratescreen>(x, y, app); }

void create_rate_page(shell::App& app, double page_x) {
    const double centre = page_x + engine::kRoomWidth / 2;
    app.engine.create<btn_rate>(centre, kRateButtonY, app);
    app.engine.create<site_qr_code>(centre, kPictureY, app);
}

}  // namespace quillo::ads
