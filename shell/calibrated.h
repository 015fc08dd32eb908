// Whether the selected scale type is calibrated, and the start button's look that follows it.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

// Whether the scale kind in `scaletype` is calibrated by its own rule (shell/scale_kinds.h); a
// kind without a rule, or a text that names no kind, always is.
bool derive_calibrated(const AppState& state);
// Sets `calibrated` from the state, and gives the start button the look that follows it.
void refresh_calibrated(App& app);

}  // namespace quillo::shell
