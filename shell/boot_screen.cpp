#include "shell/boot_screen.h"

#include "shell/app.h"
#include "shell/boot_screen_controller.h"
#include "shell/rooms.h"

namespace quillo::shell {

// The boot screen: its controller and the spinner above the status line.
void build_loadroom(App& app) {
    // A light ground: the status line is navy.
    app.engine.background = platform::Color{232, 238, 246};
    app.engine.create<BootScreenController>(0, 0, app);
    app.engine.create<BootSpinner>(engine::kRoomWidth / 2.0, 640, app);
}

BootSpinner::BootSpinner(App& a) : Obj(a, "loadanim") {
    set_sprite("spr_loadanim");
    image_speed = 0.1;
    depth = -1000;  // above the screen's other elements
}

void BootSpinner::on_step() {
    if (engine().room() != rooms::loadroom) return;
    rotation += 5;
    if (pulse < 0.95) plus = false;
    else if (pulse > 1.05) plus = true;
    pulse += plus ? -0.002 : 0.002;
}

void BootSpinner::on_draw(platform::Canvas& canvas) {
    if (engine().room() != rooms::loadroom) return;
    const double scale = pulse - 0.2;
    canvas.sprite(sprite, static_cast<int>(image_index), x + engine().view.x, y, scale, scale, rotation);
}

void BootSpinner::describe(engine::FieldSink& fields) const {
    fields.set("angle", rotation);
    fields.set("pulse", pulse);
    fields.set("plus", engine::zero_one(plus));
}

}  // namespace quillo::shell
