/*
 * Binds the field to the state's units text; its list can open at 0, 0 because it draws in view
 * coordinates.
 */
#include "widgets/display_units_field.h"

#include "widgets/menu_units.h"

namespace quillo::widgets {

display_units_field::display_units_field(shell::App& app) : txt_parent(app, "txt_UNITS", app.state.units) {
    image_index = 1;
}

void display_units_field::open() { engine().create<menu_units>(0, 0, app); }

}  // namespace quillo::widgets
