// What the digital scale shows the rest of the app: its screen, the start and calibrate buttons
// it places on the main page of room0, and what the other scales share with it: the tare and
// units buttons, the reading format and the scale buttons' labels.
#pragma once

#include "scales/digital/btn_tare.h"
#include "scales/digital/btn_units.h"
#include "scales/digital/button_label.h"
#include "scales/digital/reading_format.h"

namespace quillo::shell { struct App; }

namespace quillo::digital {
void build_scalesroom(shell::App& app);
void create_room0_buttons(shell::App& app);
}  // namespace quillo::digital
