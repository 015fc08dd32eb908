#include "widgets/text_field.h"

#include "engine/semantics.h"
#include "shell/fitted_text.h"
#include "shell/helpers.h"
#include "widgets/full_screen_pick_list.h"

namespace quillo::widgets {

TextField::TextField(shell::App& app, std::string_view name, std::string& value) : Obj(app, name), value_(value) {
    set_sprite("spr_txtfield");
}

TextField::TextField(shell::App& app, const shell::SettingRow& setting)
    : TextField(app, setting.field.name, app.state.*setting.text) {
    setting_ = &setting;
    if (setting.field.kind == shell::FieldKind::pick_list) image_index = 1;
    else if (!setting.field.tag.prank.text.empty()) image_index = 2;
}

void TextField::open() {
    if (setting_ && setting_->field.kind == shell::FieldKind::pick_list)
        engine().create<FullScreenPickList>(0, 0, app, *setting_).opener = this;
    else ask();
}

std::string TextField::prompt() const {
    return setting_ ? std::string(setting_->field.prompt.in(app.showcase_fake())) : std::string();
}

Verdict TextField::check(std::string_view answer) const {
    return check_answer(setting_ ? setting_->field.answer : shell::AnswerRule::as_typed, answer);
}

// The table's texts are literals, so a placeholder's text ends where a C string does.
const char* TextField::placeholder() const {
    return setting_ && !setting_->field.placeholder.empty() ? setting_->field.placeholder.data() : nullptr;
}

shell::FieldTag TextField::label() const {
    return setting_ ? setting_->field.tag.in(app.showcase_fake()) : shell::FieldTag{};
}

void TextField::on_press() {
    if (!visible) return;
    if (clicks())
        shell::button_feedback(app);
    else
        shell::vibrate(app);
    open();
}

void TextField::ask() {
    if (hides_banner()) shell::ads_hide(app);
    engine().ask_text(*this, txt, prompt(), value_, [this](const engine::DialogAnswer& answer) { take_answer(answer); });
}

void TextField::take_answer(const engine::DialogAnswer& result) {
    answered();
    if (hides_banner()) shell::ads_show(app);
    if (!result.ok) return;
    const Verdict verdict = check(result.text);
    switch (verdict.kind) {
        case Verdict::Kind::store: store(verdict.text); break;
        case Verdict::Kind::keep: break;
        case Verdict::Kind::refuse: engine().show_message(*this, refusal_, verdict.text); break;
    }
}

void TextField::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    draw_self(canvas);
    const shell::FieldTag l = label();
    if (!l.text.empty())
        canvas.text(x + l.dx, y + kLabelDy, l.text, TextStyle{Font::small, HAlign::left, VAlign::top, platform::colors::black});
    if (value_.empty() && !placeholder()) return;
    const TextStyle style{value_font(), HAlign::left, VAlign::top,
                          value_.empty() ? platform::colors::silver : platform::colors::black};
    // Only a value wider than the field is cut, at the field's edge, and drawn at full size: a
    // long reason or weight that fits shows whole.
    const double room = bbox().right - kValueMargin - (x + kValueDx);
    const std::string shown = value_.empty() ? std::string(placeholder()) : shell::cut_to_width(canvas, style.font, value_, room);
    canvas.text(x + kValueDx, y + kValueDy, shown, style);
}

void TextField::describe(engine::FieldSink& f) const {
    f.set("txt", txt.pending() ? txt.id() : kNone);
    f.set("value", value_);
}

std::string_view TextField::spoken_name() const {
    if (setting_ && !setting_->field.spoken.empty()) return setting_->field.spoken;
    if (std::string_view text = label().text; !text.empty()) {
        if (text.back() == ':') text.remove_suffix(1);
        return text;
    }
    if (const char* p = placeholder()) return p;
    return name();
}

bool TextField::picks_from_list() const { return setting_ && setting_->field.kind == shell::FieldKind::pick_list; }

void TextField::describe_semantics(engine::SemanticList& out) const {
    const bool picks = picks_from_list();
    platform::SemanticNode& node = out.add(picks ? platform::Role::combo_box : platform::Role::text_field, spoken_name(), bbox());
    node.value = value_;
    if (!picks) return;
    node.expanded = 0;
    engine().for_each<FullScreenPickList>([&](const FullScreenPickList& list) {
        if (list.opener == this) node.expanded = 1;
    });
}

}  // namespace quillo::widgets
