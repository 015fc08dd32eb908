/*
 * Looks the fields up afresh on each call, telling the two unit fields apart by role, not by name.
 */
#include "converter/page_fields.h"

#include "converter/txt_from.h"
#include "converter/txt_units.h"

namespace quillo::converter {

PageFields find_page_fields(const engine::Engine& engine) {
    PageFields fields;
    fields.value = engine.find<txt_from>();
    engine.for_each<txt_units>([&](txt_units& field) {
        txt_units*& slot = field.role == txt_units::Role::from ? fields.from : fields.to;
        // The first field met for a role keeps the slot; a second one is ignored.
        if (!slot) slot = &field;
    });
    return fields;
}

}  // namespace quillo::converter
