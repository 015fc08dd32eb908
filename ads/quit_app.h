// Ends the application (the platform's exit call on Android, then the end of the run). Kept
// for code that already includes it; the one implementation is shell::end_application.
#pragma once

#include "shell/helpers.h"

namespace quillo::ads {

inline void quit_app(shell::App& app) { shell::end_application(app); }

}  // namespace quillo::ads
