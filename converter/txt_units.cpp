/*
 * Sets up either unit field from its role and opens the unit list with the field itself as the
 * target.
 */
#include "converter/txt_units.h"

#include "converter/menu_unitsc.h"

namespace quillo::converter {
namespace {
constexpr double kChevronWidth = 70;  // the list sign at the field's right end
}

txt_units::txt_units(shell::App& app, Role r)
    : page_field(app, r == Role::from ? "txt_fromunits" : "txt_tounits", r == Role::from ? "Milligrams" : "Grams",
                 r == Role::from ? 1 : 2),
      role(r) {}

void txt_units::open() { engine().create<menu_unitsc>(0, 0, app, this); }

// bbox().right is a page position; taking x away makes it an offset from the origin, as page_field
// expects.
double txt_units::text_limit_dx() const { return bbox().right - kChevronWidth - x; }

}  // namespace quillo::converter
