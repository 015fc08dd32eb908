// The sensitivity pick-list of the settings pages; it hides itself for two frames before it
// reports the row through the main screen's selection handler.
#pragma once

#include "widgets/menuobj.h"

namespace quillo::widgets {

class menu_sensitivity1 final : public menuobj {
public:
    explicit menu_sensitivity1(shell::App& app);
};

}  // namespace quillo::widgets
