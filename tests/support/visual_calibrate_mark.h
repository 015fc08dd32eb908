// What a running visual calibration leaves on the screen, for tests of the buttons that hide
// while one runs.
#pragma once

#include "engine/engine.h"
#include "shell/roles.h"

namespace quillo::testing_support {

class visual_calibrate_mark final : public engine::Instance, public shell::VisualCalibrationMark {
public:
    explicit visual_calibrate_mark(engine::Engine& e) : Instance(e, "visual_calibrate_ob") {}
};

}  // namespace quillo::testing_support
