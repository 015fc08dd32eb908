// Stand-ins for hand-overs the shell calls into before their owners land. Each owner deletes
// its function here when it writes the real one.
#include "shell/app.h"
#include "shell/screens.h"

namespace quillo::ads {

void reset_webview_add(shell::App&, int) {}

}  // namespace quillo::ads

namespace quillo::digital {

double calibration_starttime(shell::App& app) { return app.platform.now_ms(); }

}  // namespace quillo::digital
