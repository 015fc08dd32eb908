#include "widgets/menu_sensitivity1.h"

#include "widgets/settings_choices.h"

namespace quillo::widgets {
namespace {
ListSpec sensitivity_spec() {
    ListSpec spec;
    for (int i = 0; i < kSensitivityChoices; ++i) spec.items.push_back(sensitivity_choice(i));
    spec.report = Report::dispatch_late;
    return spec;
}
}  // namespace

menu_sensitivity1::menu_sensitivity1(shell::App& app) : menuobj(app, "menu_sensitivity1", sensitivity_spec()) {}

}  // namespace quillo::widgets
