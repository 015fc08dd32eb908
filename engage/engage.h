// What the help and consent subsystem shows the rest of the app: the help screen with its help,
// consent and converter pages.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::engage {
void build_helproom(shell::App& app);
}  // namespace quillo::engage
