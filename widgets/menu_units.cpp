#include "widgets/menu_units.h"

#include "widgets/settings_choices.h"

namespace quillo::widgets {
namespace {
ListSpec units_spec() {
    ListSpec spec;
    for (int i = 0; i < kUnitChoices; ++i) spec.items.push_back(units_choice(i));
    spec.report = Report::dispatch_now;
    return spec;
}
}  // namespace

menu_units::menu_units(shell::App& app) : menuobj(app, "menu_units", units_spec()) {}

}  // namespace quillo::widgets
