// A visual calibration from start to end: the marker that it runs, which opens visualroom, and the
// factor stored at its end with the way back to the main screen.
#pragma once

#include <optional>

#include "scales/visual/visual_weight.h"
#include "shell/app.h"
#include "shell/roles.h"

namespace quillo::visual {

// The marker that a visual calibration is running: made by the main screen's calibrate button
// with "Visual" selected, it opens visualroom at once and outlives that change of screen; the
// visual screen's controller removes it when the screen ends.
class VisualCalibrationMarker final : public shell::Obj, public shell::VisualCalibrationMark {
public:
    explicit VisualCalibrationMarker(shell::App& app);

    void on_create() override;
};

// The end of a visual calibration: the factor that makes the two views' shift read the
// calibration weight, stored in Profile.ini, and the way back to the main screen.

// mg per pixel: the calibration weight over the views' shift. nullopt when the shift is 0 or
// has no value (a division by zero), and when the factor would leave the scale unusable: a
// calibration weight that reads as 0, or a beam that rose under the weight.
std::optional<double> visual_calibration_factor(double calweight_mg, const VisualMarks& m);

// OK at step 2 while calibrating. An unconfirmed second view, or one that gives no factor,
// stores nothing and says "Calibration Unsuccessful"; otherwise the factor is stored and
// "Calibration Completed!" shown. Either way the main screen follows.
void finish_visual_calibration(shell::App& app, const VisualMarks& m, bool second_view_confirmed);

}  // namespace quillo::visual
