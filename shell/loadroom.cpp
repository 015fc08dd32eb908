// The boot screen: its controller and the spinner above the status line.
#include "shell/app.h"
#include "shell/loadanim.h"
#include "shell/loadob.h"
#include "shell/screens.h"

namespace quillo::shell {

void build_loadroom(App& app) {
    push::create_pushob(app);
    // A light ground: the status line is navy.
    app.engine.background = platform::Color{232, 238, 246};
    app.engine.create<loadob>(0, 0, app);
    app.engine.create<loadanim>(engine::kRoomWidth / 2.0, 640, app);
}

}  // namespace quillo::shell
