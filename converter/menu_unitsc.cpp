#include "converter/menu_unitsc.h"

#include "converter/conversion.h"
#include "converter/txt_units.h"

namespace quillo::converter {
namespace {
constexpr double kUnitTextDx = 86;  // unit names stand a little further left than other lists'

widgets::ListSetup unit_list() {
    widgets::ListSetup setup;
    // The conversion's own names, so the list and the table cannot disagree.
    for (const WeightUnit& unit : kWeightUnits) setup.items.emplace_back(unit.name);
    setup.report = widgets::Report::assign_late;
    setup.text_x = kUnitTextDx;
    return setup;
}
}  // namespace

menu_unitsc::menu_unitsc(shell::App& app, txt_units* target)
    : menuobj(app, "menu_unitsc", unit_list()), assignid(target) {}

void menu_unitsc::take_text(const std::string& text) {
    // Only a field still on the screen is filled.
    engine().for_each<txt_units>([&](txt_units& field) {
        if (&field == assignid) field.set_value(text);
    });
    st().converted_value.clear();
}

void menu_unitsc::describe(engine::FieldSink& f) const {
    menuobj::describe(f);
    if (assignid) f.set("assignid", assignid->name());
    else f.set("assignid", -1);
}

}  // namespace quillo::converter
