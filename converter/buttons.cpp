#include "converter/buttons.h"

#include "converter/convert_weight.h"
#include "converter/fields.h"
#include "engine/semantics.h"
#include "shell/helpers.h"

namespace quillo::converter {

ConvertButton::ConvertButton(shell::App& app) : ImageButton(app, "btn_convertnow", "spr_btn_convertnow") {
    overlayid = kOverlay;
}

void ConvertButton::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    convert_weight(app);
}

void ConvertButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Convert", bbox());
}

SwapButton::SwapButton(shell::App& app) : ImageButton(app, "btn_switch", "spr_btn_switch") { overlayid = kOverlay; }

void SwapButton::on_press() {
    if (!visible || st().converted_value.empty()) return;
    const PageFields fields = find_page_fields(engine());
    if (!fields.complete()) return;
    shell::short_button_feedback(app);
    std::string old_value = fields.value->value();
    fields.value->set_value(st().converted_value);
    const std::string from = fields.from->value();
    fields.from->set_value(fields.to->value());
    fields.to->set_value(from);
    st().converted_value = std::move(old_value);
}

void SwapButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Swap", bbox());
}

}  // namespace quillo::converter
