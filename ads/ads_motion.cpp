#include "ads/ads_motion.h"

#include "shell/app.h"

namespace quillo::ads {

bool house_ads_still(const shell::App& app) { return app.state.ads_paused || app.platform.screen().reduced_motion(); }

}  // namespace quillo::ads
