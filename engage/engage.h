// What the help, consent, sharing and feedback subsystem shows the rest of the app: the help
// screen with its help, consent and converter pages, the uninstall survey screen, and the share
// buttons it places on the main screen's rate page.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::engage {
void build_helproom(shell::App& app);
void build_uninstallroom(shell::App& app);
// The four share and social buttons in a row centred on (centre_x, y).
void create_share_buttons(shell::App& app, double centre_x, double y);
}  // namespace quillo::engage
