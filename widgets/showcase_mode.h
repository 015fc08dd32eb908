// Whether the fake scale presents itself as a showcase scale (Android, while faking is not
// allowed) rather than as a prank scale: its page title, prompts and labels follow this.
#pragma once

#include "shell/app.h"

namespace quillo::widgets {

inline bool showcase_mode(const shell::App& app) { return app.variant().showcase_fake && !app.state.allowfake; }

}  // namespace quillo::widgets
