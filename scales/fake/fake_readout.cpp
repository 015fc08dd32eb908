#include "scales/fake/fake_readout.h"

#include "engine/semantics.h"

#include <cmath>

#include "scales/common/common.h"
#include "scales/fake/fake_steps.h"
#include "scales/fake/stored_values.h"
#include "shell/display_units.h"
#include "shell/fitted_text.h"
#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/status.h"

namespace quillo::fake {
namespace {

using platform::Font;
using platform::HAlign;
using platform::TextStyle;

// The box sits on the scale's front, below its platform (offsets from the scale's origin).
constexpr double kBoxDy = 195;
constexpr double kReadingDy = kBoxDy - 70;
constexpr double kSmallReadingDrop = 5;
constexpr double kUnitDy = kBoxDy + 35;
constexpr double kLargeReadingMaxWidth = 300;
constexpr double kBoxTextWidth = 440 - 2 * 20;  // the dark box, less a margin each side

}  // namespace

FakeReadout::FakeReadout(shell::App& a) : Obj(a, "fakescalesob") {
    set_sprite("spr_fakescale");
    depth = 10;
}

bool FakeReadout::showcase() const { return app.showcase_fake(); }

double FakeReadout::target() const { return stored_amount(app.state.weight_fake); }

void FakeReadout::on_create() {
    shell::set_background(app);
    alpha = kEmptyLook;
    if (showcase()) st().randomfake = 0;
    st().weight_fake = st().fake1;
    st().weight = 0;
    shell::ads_show(app);
}

void FakeReadout::corner_touched(int slot) {
    const std::string& value = stored_slot(app.state, slot);
    if (taring()) {
        st().weight_fake = added_target(st().weight_fake, value);
        return;
    }
    shell::short_button_feedback(app);
    st().status = shell::status::taring;
    tare_timer.set(engine::seconds_to_frames(kTareSeconds));
    st().weight_fake = value;
    rise_timer.stop();
    fall_timer.stop();
    alpha = kEmptyLook;
}

void FakeReadout::on_press() {
    if (!visible) return;
    if (showcase()) touch_showcase();
    else touch_prank();
}

void FakeReadout::touch_prank() {
    if (taring()) return;
    if (!loaded()) {
        shell::immersion_play_effect(app, shell::kShortVibrationMs);
        st().weight = rise_start(target());
        rise_timer.set(short_pause(app.random));
        fall_timer.stop();
        alpha = kLoadedLook;
    } else {
        alpha = kEmptyLook;
        fall_timer.set(short_pause(app.random));
        rise_timer.stop();
    }
}

void FakeReadout::touch_showcase() {
    const shell::AppState& s = app.state;
    const std::string shown = scales::reading_format(s.weight, s.units, s.decimals);
    engine().ask_number(*this, ask, "Enter weight to convert from (in " + s.units + ")", shown,
                        [this](const engine::DialogAnswer& answer) { take_entry(answer); });
}

void FakeReadout::end_tare() {
    st().status = shell::status::idle;
    st().weight = 0;
}

void FakeReadout::rise_step() {
    const Step step = step_up(st().weight, target(), st().randomfake == 1, app.random);
    st().weight = step.weight;
    if (step.more) rise_timer.set(rise_pause(app.random));
}

void FakeReadout::fall_step() {
    const Step step = step_down(st().weight, target(), st().randomfake == 1, app.random);
    st().weight = step.weight;
    if (step.more) fall_timer.set(short_pause(app.random));
}

void FakeReadout::take_entry(const engine::DialogAnswer& result) {
    if (!result.ok) return;
    // An answer that is no number (an empty one included), or one too large to hold in
    // milligrams, leaves the reading as it stands.
    const auto amount = shell::number_from_text(result.text);
    if (!amount) return;
    const double weight = shell::unit_to_mg(*amount, st().units);
    if (std::isfinite(weight)) st().weight = weight;
}

void FakeReadout::draw_reading(platform::Canvas& canvas) const {
    using platform::colors::silver;
    using platform::colors::white;
    const shell::AppState& s = app.state;
    if (s.status == shell::status::taring) {
        canvas.text(x, y + kReadingDy, "TARING", platform::centred_style(Font::readout, white));
        canvas.text(x, y + kUnitDy, "Please Wait", platform::centred_style(Font::small, silver));
        return;
    }
    const std::string text = scales::reading_format(s.weight, s.units, s.decimals);
    const shell::FittedText fitted =
        shell::fit_text(canvas, text, kBoxTextWidth, Font::readout, kLargeReadingMaxWidth, Font::readout_small);
    shell::draw_fitted(canvas, x, y + kReadingDy + (fitted.smaller_type ? kSmallReadingDrop : 0), fitted,
                       platform::centred_style(Font::readout, white));
    canvas.text(x, y + kUnitDy, std::string(shell::display_unit(s.units)), platform::centred_style(Font::small, silver));
}

void FakeReadout::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    canvas.sprite(engine().picture("spr_fake_box"), 0, x, y + kBoxDy);
    draw_reading(canvas);
}

void FakeReadout::on_app_end() {
    shell::nat_destroy(app);
    shell::exit_clean(app);
}

void FakeReadout::describe(engine::FieldSink& fields) const {
    fields.request("ask", ask);
}

void FakeReadout::describe_semantics(engine::SemanticList& out) const {
    const shell::AppState& s = app.state;
    const engine::Box box{x - 200, y + kReadingDy - 60, x + 200, y + kUnitDy + 30};
    out.add(platform::Role::readout, "Weight", box).value =
        s.status == shell::status::taring ? std::string("TARING") : scales::spoken_reading(s.weight, s.units, s.decimals);
    out.add(platform::Role::button, "Scale", bbox());
}

}  // namespace quillo::fake
