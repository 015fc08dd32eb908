#include "engage/help_page_buttons.h"

#include "ads/ads.h"
#include "shell/helpers.h"
#include "shell/rooms.h"

namespace quillo::engage {

namespace {
constexpr int kDigitalScaleVideo = 1;

// The first step comes soon after the touch; the rest at a gentler pace.
constexpr int kFirstInterval = 2;
constexpr int kLaterInterval = 4;
}  // namespace

DemoVideosButton::DemoVideosButton(shell::App& app)
    : LabelledButton(app, "btn_introvid", "spr_btn_introvid", "Demonstration Videos") {}

void DemoVideosButton::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(ads::demo_video_page(app.config, kDigitalScaleVideo), true);
}

HelpFaqButton::HelpFaqButton(shell::App& app) : LabelledButton(app, "btn_helpfaq", "spr_btn_helpfaq", "Help & FAQ") {}

void HelpFaqButton::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(app.config.site + "/mobileapps/quillo-scales-app-help/", true);
}

ConverterPageButton::ConverterPageButton(shell::App& app)
    : LabelledButton(app, "btn_Convert", "spr_btn_convert", "Weight Converter"),
      slide(*this, 0, app.engine.view, [this] { shell::ads_hide(this->app); }) {}

void ConverterPageButton::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    slide.start(100, shell::pages::kConverterPage, kFirstInterval, kLaterInterval);
}

void ConverterPageButton::describe(engine::FieldSink& fields) const { slide.describe(fields); }

}  // namespace quillo::engage
