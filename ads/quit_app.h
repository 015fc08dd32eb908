// Ends the application the way the system expects: through the platform's exit call on
// Android, by ending the program elsewhere.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

inline void quit_app(shell::App& app) {
    if (app.android()) app.platform.exit_app();
    app.engine.end_app();
}

}  // namespace quillo::ads
