#include "engage/btn_introvid.h"

#include "engage/demo_video.h"
#include "shell/helpers.h"

namespace quillo::engage {

btn_introvid::btn_introvid(shell::App& app)
    : LabelledButton(app, "btn_introvid", "spr_btn_introvid", "Demonstration Videos") {}

void btn_introvid::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().open_url(demo_video_url(app.config, kDigitalScaleVideo), true);
}

}  // namespace quillo::engage
