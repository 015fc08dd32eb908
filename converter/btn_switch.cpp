/*
 * A press exchanges the page's value with the stored result and the from-unit with the to-unit,
 * working only on text. Feedback waits until a result and all the fields are found, so a refused
 * press gives none.
 */
#include "converter/btn_switch.h"

#include "engine/semantics.h"

#include "converter/page_fields.h"
#include "converter/txt_from.h"
#include "converter/txt_units.h"
#include "shell/helpers.h"

namespace quillo::converter {

btn_switch::btn_switch(shell::App& app) : btnparent(app, "btn_switch", "spr_btn_switch") { overlayid = kOverlay; }

void btn_switch::on_press() {
    if (!visible || st().converted_value.empty()) return;
    const PageFields fields = find_page_fields(engine());
    if (!fields.complete()) return;
    shell::short_button_feedback(app);
    std::string old_value = fields.value->value();
    fields.value->set_value(st().converted_value);
    // Copied before the field is overwritten; otherwise both fields would end up with the to-unit.
    const std::string from = fields.from->value();
    fields.from->set_value(fields.to->value());
    fields.to->set_value(from);
    st().converted_value = std::move(old_value);
}

void btn_switch::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Swap", bbox());
}

}  // namespace quillo::converter
