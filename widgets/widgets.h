// What the widgets show the rest of the app beyond their object kinds: the three settings pages
// they place on room0, each at its scale kind's page.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::widgets {
void create_settings_pages(shell::App& app);
}  // namespace quillo::widgets
