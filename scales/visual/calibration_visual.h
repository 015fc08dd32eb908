// The end of a visual calibration: the factor that makes the two views' shift read the
// calibration weight, stored in Profile.ini, and the way back to the main screen.
#pragma once

#include <optional>

#include "scales/visual/visual_weight.h"
#include "shell/app.h"

namespace quillo::visual {

// mg per pixel: the calibration weight over the views' shift. nullopt when the shift is 0 or
// has no value (a division by zero), and when the factor would leave the scale unusable: a
// calibration weight that reads as 0, or a beam that rose under the weight.
std::optional<double> visual_calibration_factor(double calweight_mg, const VisualMarks& m);

// OK at step 2 while calibrating. An unconfirmed second view, or one that gives no factor,
// stores nothing and says "Calibration Unsuccessful"; otherwise the factor is stored and
// "Calibration Completed!" shown. Either way the main screen follows.
void finish_visual_calibration(shell::App& app, const VisualMarks& m, bool second_view_confirmed);

}  // namespace quillo::visual
