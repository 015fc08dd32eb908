// What the ads subsystem shows the rest of the app: the interstitial screen, the house ads that
// the app context holds, and the link service's pages (shell/house_ads.h has the requests).
#pragma once

#include "ads/link_service.h"
#include "shell/house_ads.h"

namespace quillo::ads {

void build_bigbannerroom(shell::App& app);

// The rate button at (x, y) on the main page, and the rate page's own controls on the page whose
// left edge is at page_x.
void create_rate_screen_button(shell::App& app, double x, double y);
void create_rate_page(shell::App& app, double page_x);

// The house ads as the app context holds them.
const shell::HouseAds& house_ads();

}  // namespace quillo::ads
