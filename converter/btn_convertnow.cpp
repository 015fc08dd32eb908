#include "converter/btn_convertnow.h"

#include "converter/convert_weight.h"
#include "converter/page_buttons.h"

namespace quillo::converter {

btn_convertnow::btn_convertnow(shell::App& app) : btnparent(app, "btn_convertnow", "spr_btn_convertnow") {
    overlayid = kOverlay;
}

void btn_convertnow::on_press() {
    if (!visible) return;
    page_button_feedback(app);
    convert_weight(app);
}

}  // namespace quillo::converter
