// The one place that knows every subsystem: it gives the app context the services their owners
// implement, and registers every screen with the runtime. The host (assembly/host.h) calls both.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::assembly {
// The services every screen may ask for (the house ads), held by the app context.
void provide_services(shell::App& app);
// Every screen of the app; after it, engine.start(rooms::loadroom).
void register_rooms(shell::App& app);
}  // namespace quillo::assembly
