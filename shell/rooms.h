// The app's screens by name, and the pages they hold by the view x of each page's left edge.
// Names are what the state keeps in `prevroom` and `afteradsgoto`, so they stay texts.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace quillo::shell {

namespace rooms {
inline constexpr char loadroom[] = "loadroom";            // boot
inline constexpr char bigbannerroom[] = "bigbannerroom";  // interstitial
inline constexpr char room0[] = "room0";                  // main screen
inline constexpr char helproom[] = "helproom";            // help, consent and converter pages
inline constexpr char scalesroom[] = "scalesroom";        // the digital scale
inline constexpr char visualroom[] = "visualroom";        // the visual scale
inline constexpr char fakeroom[] = "fakeroom";            // the fake scale
inline constexpr char uninstallroom[] = "uninstallroom";  // the uninstall survey
}  // namespace rooms

namespace pages {
inline constexpr double kPage = engine::kRoomWidth;  // every page is one view wide

// room0: the main page, the three settings pages (see scale_kinds.h), the rate page.
inline constexpr double kMainPage = 0;
inline constexpr double kRatePage = 5 * kPage;
inline constexpr double kRoom0Width = 6 * kPage;

// helproom
inline constexpr double kHelpPage = 0;
inline constexpr double kConsentPage = kPage;
inline constexpr double kConverterPage = 2 * kPage;
inline constexpr double kHelpRoomWidth = 3 * kPage;

// A scale screen: the scale page and the full-screen readout.
inline constexpr double kScalePage = 0;
inline constexpr double kFullScreenPage = kPage;
inline constexpr double kScaleRoomWidth = 2 * kPage;
}  // namespace pages

}  // namespace quillo::shell
