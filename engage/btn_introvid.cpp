#include "engage/btn_introvid.h"

#include "ads/ads.h"
#include "shell/helpers.h"

namespace quillo::engage {

namespace {
// Local to this file; demo_video.h declares the same name in engage, and including it here would
// make the plain name ambiguous.
constexpr int kDigitalScaleVideo = 1;
}  // namespace

btn_introvid::btn_introvid(shell::App& app)
    : LabelledButton(app, "btn_introvid", "spr_btn_introvid", "Demonstration Videos") {}

void btn_introvid::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(ads::demo_video_page(app.config, kDigitalScaleVideo), true);
}

}  // namespace quillo::engage
