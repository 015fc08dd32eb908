#include "shell/calibrated.h"

namespace quillo::shell {

int derive_calibrated(const AppState& s) {
    if (s.scaletype == "Digital") return s.calfactor != 0 ? 1 : 0;
    if (s.scaletype == "Visual") return s.calibrated_visual > 0 ? 1 : 0;
    return 1;
}

void refresh_calibrated(App& app) {
    app.state.calibrated = derive_calibrated(app.state);
    if (engine::Instance* start = app.engine.find_named("btn_start"))
        start->image_speed = app.state.calibrated == 1 ? 0.1 : 0;
}

}  // namespace quillo::shell
