/*
 * Forwards both banner requests to the object held in app.house_ads.
 */
#include "shell/house_ads.h"

#include "shell/app.h"

namespace quillo::shell {

void ads_show(App& app) { app.house_ads->ads_show(app); }
void ads_hide(App& app) { app.house_ads->ads_hide(app); }

}  // namespace quillo::shell
