// The display-unit pick-list of the settings pages; it reports the row at once through the
// main screen's selection handler.
#pragma once

#include "widgets/menuobj.h"

namespace quillo::widgets {

class menu_units final : public menuobj {
public:
    explicit menu_units(shell::App& app);
};

}  // namespace quillo::widgets
