#include "widgets/menu_sensitivity1.h"

#include "shell/btnloader.h"

namespace quillo::widgets {
namespace {
ListSpec sensitivity_spec() {
    ListSpec spec;
    // The texts the selection handler stores for each row, so the two cannot disagree.
    for (int i = 0; auto text = shell::sensitivity_for_item(i); ++i) spec.items.push_back(*text);
    spec.report = Report::dispatch_late;
    return spec;
}
}  // namespace

menu_sensitivity1::menu_sensitivity1(shell::App& app) : menuobj(app, "menu_sensitivity1", sensitivity_spec()) {}

}  // namespace quillo::widgets
