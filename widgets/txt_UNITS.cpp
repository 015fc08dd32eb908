/*
 * Binds the field to the units string in the application state; a touch creates the pick-list.
 */
#include "widgets/txt_UNITS.h"

#include "widgets/menu_units.h"

namespace quillo::widgets {

txt_UNITS::txt_UNITS(shell::App& app) : txt_parent(app, "txt_UNITS", app.state.units) { image_index = 1; }

void txt_UNITS::open() { engine().create<menu_units>(0, 0, app); }

}  // namespace quillo::widgets
