#include "scales/visual/calibration_visual.h"

#include "scales/visual/visual.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "shell/scale_kinds.h"
#include "shell/setting_numbers.h"

namespace quillo::visual {

VisualCalibrationMarker::VisualCalibrationMarker(shell::App& a) : Obj(a, "visual_calibrate_ob") { persistent = true; }

void VisualCalibrationMarker::on_create() { engine().goto_room(shell::rooms::visualroom); }

void begin_calibration(shell::App& app) {
    if (!app.engine.exists<shell::VisualCalibrationMark>()) app.engine.create<VisualCalibrationMarker>(0, 0, app);
}

std::optional<double> visual_calibration_factor(double calweight_mg, const VisualMarks& m) {
    const std::optional<double> raw = visual_shift(m);
    if (!raw || *raw == 0) return std::nullopt;
    // With references at 100 and 200 in both views and the line moving from 150 to 170, the shift
    // is 50 - 30 = 20, so 5000 mg gives 250 mg per pixel.
    const double factor = calweight_mg / *raw;
    if (!shell::usable_factor(factor)) return std::nullopt;
    return factor;
}

void finish_visual_calibration(shell::App& app, const VisualMarks& m, bool second_view_confirmed) {
    shell::AppState& s = app.state;
    const std::optional<double> factor =
        second_view_confirmed ? visual_calibration_factor(shell::setting_amount(s.calweight), m) : std::nullopt;
    if (factor) {
        s.calibrated_visual = *factor;
        s.calibrated = true;
        app.settings.write(shell::settings::calibrated_visual, s.calibrated_visual);
    }
    app.engine.show_notice(factor ? "Calibration Completed!" : "Calibration Unsuccessful");
    app.engine.goto_room(shell::rooms::room0);
}

}  // namespace quillo::visual
