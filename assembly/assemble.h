// The one place that knows every subsystem: it gives the app context the services their owners
// implement and registers every screen with the runtime. After it, engine.start(rooms::loadroom).
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::assembly {
void assemble(shell::App& app);
}  // namespace quillo::assembly
