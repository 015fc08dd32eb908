// The ads subsystem's own requests: the top banner put up and taken down, the promotion strip
// placed, the web view's ad page reset. The rest of the app asks through shell::HouseAds.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::ads {

// The top banner's two requests.
void ads_show(shell::App& app);
void ads_hide(shell::App& app);
// The promotion strip at (x, y) on the main screen.
void create_promotion_strip(shell::App& app, double x, double y);
// Hides the embedded web view and points it at the house-ad page of that index (Android, when
// web views are allowed; the caller checks).
void reset_webview_add(shell::App& app, int index);

}  // namespace quillo::ads
