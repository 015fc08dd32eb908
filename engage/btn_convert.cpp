#include "engage/btn_convert.h"

#include "shell/helpers.h"
#include "shell/rooms.h"

namespace quillo::engage {

namespace {
// The first step comes soon after the touch; the rest at a gentler pace.
constexpr int kFirstInterval = 2;
constexpr int kLaterInterval = 4;
}  // namespace

btn_Convert::btn_Convert(shell::App& app)
    : LabelledButton(app, "btn_Convert", "spr_btn_convert", "Weight Converter"),
      slide(*this, 0, app.engine.view, [this] { shell::ads_hide(this->app); }) {}

void btn_Convert::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    slide.start(100, shell::pages::kConverterPage, kFirstInterval, kLaterInterval);
}

void btn_Convert::describe(engine::FieldSink& fields) const { slide.describe(fields); }

}  // namespace quillo::engage
