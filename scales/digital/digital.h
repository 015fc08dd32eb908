// What the digital scale shows the rest of the app: its screen, and the start and calibrate
// buttons it places on the main page of room0.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::digital {
void build_scalesroom(shell::App& app);
void create_room0_buttons(shell::App& app);
}  // namespace quillo::digital
