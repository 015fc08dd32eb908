#include "engage/txt_uninstall.h"

#include "engage/menu_uninstall.h"
#include "shell/roles.h"

namespace quillo::engage {

txt_uninstall::txt_uninstall(shell::App& app, std::string& reason) : txt_parent(app, "txt_uninstall", reason) {
    image_index = 1;  // the list look, as the fields that open a list have
}

// The list leaves the screen active, so a second touch must not open a second list.
void txt_uninstall::on_press() {
    if (shell::list_open(app)) return;
    txt_parent::on_press();
}

void txt_uninstall::open() { engine().create<menu_uninstall>(0, 0, app); }

}  // namespace quillo::engage
