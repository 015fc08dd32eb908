// The rate dialog that closes the way out of the app from the main page: opened by the top
// banner's take-down while the user is leaving, centred at (x, y).
#pragma once

namespace quillo::shell {
struct App;
}

namespace quillo::ads {

void open_rate_dialog(shell::App& app, double x, double y);

}  // namespace quillo::ads
