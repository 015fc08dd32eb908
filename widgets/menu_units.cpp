#include "widgets/menu_units.h"

#include "shell/setting_choices.h"

namespace quillo::widgets {
namespace {
ListSetup units_setup() {
    ListSetup setup;
    // The texts the selection handler stores for each row, so the two cannot disagree.
    for (int i = 0; auto text = shell::units_for_item(i); ++i) setup.items.push_back(*text);
    setup.setting = shell::ListSetting::units;
    setup.report = Report::dispatch_now;
    return setup;
}
}  // namespace

menu_units::menu_units(shell::App& app) : menuobj(app, "menu_units", units_setup()) {}

}  // namespace quillo::widgets
