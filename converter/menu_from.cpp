/*
 * Fills a list with fixed quick values and, on a choice, passes the text to the value field and
 * empties the shown result.
 */
#include "converter/menu_from.h"

#include "converter/page_fields.h"
#include "converter/txt_from.h"

namespace quillo::converter {
namespace {
widgets::ListSetup quick_values() {
    widgets::ListSetup setup;
    setup.items = {"0.5", "1", "2", "5", "10", "20", "50", "100", "1000", "2000", "5000"};
    setup.report = widgets::Report::assign_late;
    return setup;
}
}  // namespace

menu_from::menu_from(shell::App& app) : menuobj(app, "menu_from", quick_values()) {}

void menu_from::take_text(const std::string& text) {
    // The field is looked up at each choice and may be gone; the result is cleared either way,
    // since set_value leaves it alone.
    if (txt_from* field = find_page_fields(engine()).value) field->set_value(text);
    st().converted_value.clear();
}

}  // namespace quillo::converter
