#include "converter/lists.h"

#include "converter/conversion.h"
#include "converter/fields.h"

namespace quillo::converter {

namespace {
widgets::ListSetup quick_values() {
    widgets::ListSetup setup;
    setup.items = {"0.5", "1", "2", "5", "10", "20", "50", "100", "1000", "2000", "5000"};
    setup.report = widgets::Report::assign_late;
    return setup;
}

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

QuickValueList::QuickValueList(shell::App& app) : FullScreenPickList(app, "menu_from", quick_values()) {}

void QuickValueList::take_text(const std::string& text) {
    if (ValueField* field = find_page_fields(engine()).value) field->set_value(text);
    st().converted_value.clear();
}

UnitList::UnitList(shell::App& app, UnitField* target)
    : FullScreenPickList(app, "menu_unitsc", unit_list()), assignid(target) {}

void UnitList::take_text(const std::string& text) {
    // Only a field still on the screen is filled.
    engine().for_each<UnitField>([&](UnitField& field) {
        if (&field == assignid) field.set_value(text);
    });
    st().converted_value.clear();
}

void UnitList::describe(engine::FieldSink& f) const {
    FullScreenPickList::describe(f);
    if (assignid) f.set("assignid", assignid->name());
    else f.set("assignid", -1);
}

}  // namespace quillo::converter
