// The marker that a visual calibration is running: made by the main screen's calibrate button
// with "Visual" selected, it opens visualroom at once and outlives that change of screen; the
// visual screen's controller removes it when the screen ends.
#pragma once

#include "shell/app.h"
#include "shell/roles.h"

namespace quillo::visual {

class visual_calibrate_ob final : public shell::Obj, public shell::VisualCalibrationMark {
public:
    explicit visual_calibrate_ob(shell::App& app);

    void on_create() override;
};

}  // namespace quillo::visual
