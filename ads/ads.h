// What the ads subsystem shows the rest of the app: the interstitial screen, the house ads that
// the app context holds, and the link service's pages (shell/house_ads.h has the requests).
#pragma once

#include "ads/link_service.h"
#include "shell/house_ads.h"

namespace quillo::ads {

void build_bigbannerroom(shell::App& app);

// The house ads as the app context holds them.
const shell::HouseAds& house_ads();

}  // namespace quillo::ads
