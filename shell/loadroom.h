// The boot screen, which the shell builds alone.
#pragma once

namespace quillo::shell {
struct App;
void build_loadroom(App& app);
}  // namespace quillo::shell
