#include "shell/calibrated.h"

#include "shell/roles.h"
#include "shell/scale_kinds.h"

namespace quillo::shell {

bool derive_calibrated(const AppState& s) {
    const ScaleKind* kind = find_scale_kind(s.scaletype);
    return !kind || !kind->calibrated || kind->calibrated(s);
}

void refresh_calibrated(App& app) {
    app.state.calibrated = derive_calibrated(app.state);
    if (CalibratedLook* start = app.engine.find<CalibratedLook>()) start->show_calibrated(app.state.calibrated);
}

}  // namespace quillo::shell
