/*
 * Maps roles to string literals, so the returned views stay valid for the whole run.
 */
#include "platform/semantics.h"

namespace quillo::platform {

std::string_view role_name(Role role) {
    switch (role) {
        case Role::button: return "button";
        case Role::check_box: return "check box";
        case Role::text_field: return "text field";
        case Role::list: return "list";
        case Role::list_item: return "list item";
        case Role::slider: return "slider";
        case Role::dialog: return "dialog";
        case Role::readout: return "readout";
    }
    // Reached only by a value that is none of the enumerators listed above.
    return "button";
}

}  // namespace quillo::platform
