/*
 * Starts a calibration by creating a marker object, whose creation event switches to the visual
 * screen.
 */
#include "scales/visual/visual_calibrate_ob.h"

#include "scales/visual/visual.h"
#include "shell/rooms.h"

namespace quillo::visual {

visual_calibrate_ob::visual_calibrate_ob(shell::App& a) : Obj(a, "visual_calibrate_ob") { persistent = true; }

void visual_calibrate_ob::on_create() { engine().goto_room(shell::rooms::visualroom); }

void begin_calibration(shell::App& app) {
    // The check is by role, so while any such mark exists a second call neither adds another nor
    // changes the screen.
    if (!app.engine.exists<shell::VisualCalibrationMark>()) app.engine.create<visual_calibrate_ob>(0, 0, app);
}

}  // namespace quillo::visual
