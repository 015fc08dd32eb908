// Whether the selected scale type is calibrated, and the start button's look that follows it.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

// 1 when the scale type in `scaletype` is calibrated: Digital by calfactor, Visual by
// calibrated_visual, any other type always.
int derive_calibrated(const AppState& state);
// Sets `calibrated` from the state, and lets the start button's image animate while it is 1.
void refresh_calibrated(App& app);

}  // namespace quillo::shell
