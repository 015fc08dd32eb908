// What the widgets show the rest of the app beyond their object kinds: the three settings pages
// they place on room0, each at its scale kind's page, and whether the fake scale's page and
// screen present it as a showcase scale.
#pragma once

#include "widgets/showcase_mode.h"

namespace quillo::shell { struct App; }

namespace quillo::widgets {
void create_settings_pages(shell::App& app);
}  // namespace quillo::widgets
