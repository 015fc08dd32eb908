// What the push subsystem shows the rest of the app: its handler, made once at the start of the
// run; it outlives every screen.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::push {
void create_pushob(shell::App& app);
}  // namespace quillo::push
