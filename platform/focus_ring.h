// The keyboard focus ring, one look for the app's controls and the dialogs a backend draws:
// three pixels of yellow a little outside the focused box, bright on the dark and the light theme.
#pragma once

#include "platform/canvas.h"

namespace quillo::platform {

inline constexpr Color kFocusRingColour{255, 204, 0};
inline constexpr double kFocusRingGap = 4;

inline void draw_focus_ring(Canvas& canvas, double l, double t, double r, double b) {
    const double g = kFocusRingGap;
    for (int w = 0; w < 3; ++w) canvas.rect(l - g - w, t - g - w, r + g + w, b + g + w, kFocusRingColour, 1, true);
}

}  // namespace quillo::platform
