#include "widgets/menu_sensitivity1.h"

#include "shell/setting_choices.h"

namespace quillo::widgets {
namespace {
ListSetup sensitivity_setup() {
    ListSetup setup;
    // The texts the selection handler stores for each row, so the two cannot disagree.
    for (int i = 0; auto text = shell::sensitivity_for_item(i); ++i) setup.items.push_back(*text);
    setup.setting = shell::ListSetting::sensitivity;
    setup.report = Report::dispatch_late;
    return setup;
}
}  // namespace

menu_sensitivity1::menu_sensitivity1(shell::App& app) : menuobj(app, "menu_sensitivity1", sensitivity_setup()) {}

}  // namespace quillo::widgets
