// The main screen, room0, as the subsystems fill it.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::assembly {
void build_room0(shell::App& app);
}  // namespace quillo::assembly
