#include "widgets/menu_units.h"

#include "shell/btnloader.h"

namespace quillo::widgets {
namespace {
ListSpec units_spec() {
    ListSpec spec;
    // The texts the selection handler stores for each row, so the two cannot disagree.
    for (int i = 0; auto text = shell::units_for_item(i); ++i) spec.items.push_back(*text);
    spec.report = Report::dispatch_now;
    return spec;
}
}  // namespace

menu_units::menu_units(shell::App& app) : menuobj(app, "menu_units", units_spec()) {}

}  // namespace quillo::widgets
