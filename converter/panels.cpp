#include "converter/panels.h"

#include <string>

#include "converter/fields.h"
#include "engine/semantics.h"
#include "shell/fitted_text.h"
#include "shell/helpers.h"

namespace quillo::converter {

namespace {
constexpr double kSubjectDy = -14, kPromotionDy = 24;

constexpr double kTextMargin = 20;  // kept free inside each side of the panel
}  // namespace

InfoPanel::InfoPanel(shell::App& app) : Obj(app, "convertinfo") { set_sprite("spr_convertinfo"); }

void InfoPanel::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    draw_self(canvas);
    // Appended in place: g++ 12 misreads + on a temporary as an overflow.
    std::string subject = "Converting ";
    subject += kSubject;
    canvas.text(x, y + kSubjectDy, subject,
                TextStyle{Font::large, HAlign::center, VAlign::middle, platform::colors::yellow});
    canvas.text(x, y + kPromotionDy, kPromotion,
                TextStyle{Font::small, HAlign::center, VAlign::middle, platform::colors::silver});
}

void InfoPanel::describe_semantics(engine::SemanticList& out) const {
    const engine::Box box = bbox();
    platform::SemanticNode& subject =
        out.add(platform::Role::heading, "Converting ", engine::Box{box.left, y + kSubjectDy - 20, box.right, y + kSubjectDy + 20});
    subject.name += kSubject;
    subject.level = 2;
    out.add(platform::Role::text, kPromotion, engine::Box{box.left, y + kPromotionDy - 14, box.right, y + kPromotionDy + 14});
}

ResultPanel::ResultPanel(shell::App& app) : Obj(app, "cont_convert") { set_sprite("spr_cont_convert"); }

void ResultPanel::on_create() { st().converted_value.clear(); }

void ResultPanel::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    if (!st().converted_value.empty()) platform().system().set_clipboard(st().converted_value);
}

void ResultPanel::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    draw_self(canvas);
    const std::string& result = st().converted_value;
    const std::string shown = result.empty() ? kNoResult : result;
    TextStyle result_style{Font::huge, HAlign::center, VAlign::middle, platform::colors::yellow};
    // A result of many digits is drawn smaller to stay inside the panel, and cut past that.
    const engine::Box box = bbox();
    const double room = box.right - box.left - 2 * kTextMargin;
    shell::draw_fitted(canvas, x, y, shell::fit_text(canvas, shown, room, Font::huge, room, Font::huge), result_style);

    const UnitField* to = find_page_fields(engine()).to;
    canvas.text(x, y + kUnitLineDy, "[ " + (to ? to->value() : std::string()) + " ]",
                TextStyle{Font::normal, HAlign::center, VAlign::top, platform::colors::white});
    canvas.text(x + kNoteDx, y + kNoteDy, kApproximate,
                TextStyle{Font::small, HAlign::left, VAlign::bottom, platform::colors::silver});
}

void ResultPanel::describe_semantics(engine::SemanticList& out) const {
    const engine::Box box = bbox();
    const std::string& result = st().converted_value;
    std::string& said = out.add(platform::Role::status, "Result", box).value;
    said = result.empty() ? kNoResult : result;
    if (const UnitField* to = find_page_fields(engine()).to) (said += ' ') += to->value();
    out.add(platform::Role::button, "Copy result", box).value = result;
    out.add(platform::Role::text, kApproximate, engine::Box{x + kNoteDx, y + kNoteDy - 24, box.right, y + kNoteDy});
}

}  // namespace quillo::converter
