/*
 * A press on the visible button gives feedback first, then hands over to convert_weight, which
 * reads the page's fields and stores a result or shows a message.
 */
#include "converter/btn_convertnow.h"

#include "engine/semantics.h"

#include "converter/convert_weight.h"
#include "shell/helpers.h"

namespace quillo::converter {

btn_convertnow::btn_convertnow(shell::App& app) : btnparent(app, "btn_convertnow", "spr_btn_convertnow") {
    overlayid = kOverlay;
}

void btn_convertnow::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    convert_weight(app);
}

void btn_convertnow::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Convert", bbox());
}

}  // namespace quillo::converter
