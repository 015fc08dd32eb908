#include "scales/digital/digital_readout.h"

#include "engine/semantics.h"

#include "scales/common/common.h"
#include "shell/display_units.h"
#include "shell/fitted_text.h"
#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/rooms.h"
#include "shell/setting_numbers.h"
#include "shell/status.h"

namespace quillo::digital {
namespace {

using platform::Font;
using platform::HAlign;
using platform::TextStyle;
using platform::VAlign;

constexpr double kPage = shell::pages::kFullScreenPage;
constexpr double kMiddle = kPage / 2;
constexpr double kPanelLeft = 40, kPanelRight = kPage - 40;
constexpr double kPanelTop = 330, kPanelBottom = 640;
constexpr double kReadingY = 350;
constexpr double kSmallReadingDrop = 5;
constexpr double kLargeReadingMaxWidth = 320;
constexpr double kPanelTextWidth = kPanelRight - kPanelLeft - 2 * 20;  // a margin each side

}  // namespace

DigitalReadout::DigitalReadout(shell::App& a) : Obj(a, "scalesob") { depth = 10; }

void DigitalReadout::on_create() {
    // The scale starts at zero wherever the phone lies: no tare is needed first.
    centre = platform().tilt().tilt_y();
    st().weight = 0;
    st().stabilized = false;
    st_count = 0;
    shell::set_background(app);
    shell::ads_show(app);
}

WeighRules DigitalReadout::rules() const {
    const shell::AppState& s = app.state;
    return WeighRules{s.calfactor, shell::setting_amount(s.calweight), shell::setting_amount(s.sensitivity), s.stabilize_on == 1};
}

Reading DigitalReadout::reading() const { return Reading{app.state.weight, app.state.stabilized, st_count}; }

void DigitalReadout::show(const Reading& r) {
    st().weight = r.weight;
    st().stabilized = r.stabilized;
    st_count = r.st_count;
}

void DigitalReadout::tare() {
    // No status check: a press during a tare starts the 3 seconds again.
    st().status = shell::status::taring;
    tare_timer.set(engine::seconds_to_frames(kTareSeconds));
    st().stabilized = false;
}

void DigitalReadout::end_tare() {
    // Timers run before the step, so this frame's weighing already measures from the new zero.
    centre = platform().tilt().tilt_y();
    st().status = shell::status::idle;
    show(tared_reading(st().stabilize_on == 1));
}

void DigitalReadout::on_step() {
    if (st().status != shell::status::idle) return;
    show(weigh_step(reading(), platform().tilt().tilt_y() - centre, rules()));
}

std::string DigitalReadout::shift_line() const {
    // The shift is the weighing threshold itself; its product order keeps a whole 245 mg whole.
    return "Units: " + std::string(shell::display_unit(app.state.units)) +
           " - Sensitivity: " + shell::number_text(rules().threshold()) + " (MG shift)";
}

void DigitalReadout::draw_panel(platform::Canvas& canvas) const {
    using platform::colors::silver;
    using platform::colors::white;
    canvas.rect(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, platform::colors::black, 0.94);
    canvas.rect(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, white, 1, true);
    const shell::AppState& s = app.state;
    if (s.status == shell::status::taring) {
        canvas.text(kMiddle, kReadingY, "TARING", platform::centred_style(Font::readout, white));
        canvas.text(kMiddle, 460, "Please Wait..", platform::centred_style(Font::small, silver));
        return;
    }
    const std::string text = scales::reading_format(s.weight, s.units, s.decimals);
    const shell::FittedText fitted =
        shell::fit_text(canvas, text, kPanelTextWidth, Font::readout, kLargeReadingMaxWidth, Font::readout_small);
    shell::draw_fitted(canvas, kMiddle, kReadingY + (fitted.smaller_type ? kSmallReadingDrop : 0), fitted,
                       platform::centred_style(Font::readout, white));
    canvas.text(kMiddle, 460, shift_line(), platform::centred_style(Font::small, silver));
    if (s.stabilized)
        canvas.text(kMiddle, 505, "[Stabilized Weight]", platform::centred_style(Font::normal, white));
    else if (s.stabilize_on == 0)
        canvas.text(kMiddle, 505, "(Stabilization Off!)", platform::centred_style(Font::normal, white));
    canvas.text(kMiddle, 580, "Quillo Digital Scales", platform::centred_style(Font::small, silver));
}

void DigitalReadout::draw_fullscreen_page(platform::Canvas& canvas) const {
    const shell::AppState& s = app.state;
    canvas.rect(kPage, 0, 2 * kPage, engine().room_height(), platform::colors::white);
    // A quarter turn counter-clockwise: read along the long side, the unit stands beneath.
    TextStyle turned = platform::centred_style(Font::fullscreen, platform::colors::black);
    turned.valign = VAlign::middle;
    turned.angle = 90;
    const double y = engine().room_height() / 2;
    const bool taring = s.status == shell::status::taring;
    TextStyle big = turned;
    big.xscale = big.yscale = 2.5;
    canvas.text(kPage + 200, y, taring ? "TARING !" : scales::reading_format(s.weight, s.units, s.decimals), big);
    TextStyle unit = turned;
    unit.xscale = unit.yscale = 1.5;
    canvas.text(kPage + kMiddle, y, taring ? "Please Wait.." : std::string(shell::display_unit(s.units)), unit);
}

void DigitalReadout::on_draw(platform::Canvas& canvas) {
    draw_panel(canvas);
    if (engine().view.x == kPage) draw_fullscreen_page(canvas);
}

void DigitalReadout::on_app_end() { shell::nat_destroy(app); }

void DigitalReadout::describe(engine::FieldSink& fields) const {
    fields.set("centre", centre);
    fields.set("st_count", st_count);
}

void DigitalReadout::describe_semantics(engine::SemanticList& out) const {
    const shell::AppState& s = app.state;
    const std::string shown = s.status == shell::status::taring ? std::string("TARING") : scales::spoken_reading(s.weight, s.units, s.decimals);
    out.add(platform::Role::readout, "Weight", engine::Box{kPanelLeft, kPanelTop, kPanelRight, 445}).value = shown;
    // The panel's lines beneath the reading, as drawn.
    const auto line = [&](std::string_view text, double top) {
        out.add(platform::Role::text, text, engine::Box{kPanelLeft, top, kPanelRight, top + 40});
    };
    if (s.status == shell::status::taring) {
        line("Please Wait..", 450);
    } else {
        line(shift_line(), 450);
        if (s.stabilized) line("[Stabilized Weight]", 495);
        else if (s.stabilize_on == 0) line("(Stabilization Off!)", 495);
        line("Quillo Digital Scales", 570);
    }
    out.add(platform::Role::readout, "Weight", engine::Box{kPage, 0, 2 * kPage, engine().room_height()}).value = shown;
}

}  // namespace quillo::digital
