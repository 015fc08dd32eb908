/*
 * Binds the field to the sensitivity string; a touch creates the list instead of calling ask().
 */
#include "widgets/txt_sensitivity.h"

#include "widgets/menu_sensitivity1.h"

namespace quillo::widgets {

txt_sensitivity::txt_sensitivity(shell::App& app) : txt_parent(app, "txt_sensitivity", app.state.sensitivity) {
    image_index = 1;
}

void txt_sensitivity::open() { engine().create<menu_sensitivity1>(0, 0, app); }

}  // namespace quillo::widgets
