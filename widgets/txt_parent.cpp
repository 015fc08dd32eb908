#include "widgets/txt_parent.h"

#include "engine/semantics.h"

#include "shell/helpers.h"

namespace quillo::widgets {

txt_parent::txt_parent(shell::App& app, std::string_view name, std::string& value) : Obj(app, name), value_(value) {
    set_sprite("spr_txtfield");
}

void txt_parent::on_press() {
    if (!visible) return;
    if (clicks())
        shell::button_feedback(app);
    else
        shell::vibrate(app);
    open();
}

void txt_parent::ask() {
    if (hides_banner()) shell::ads_hide(app);
    txt = platform().get_string(prompt(), value_);
}

void txt_parent::on_async(const platform::AsyncResult& result) {
    if (result.kind != platform::AsyncResult::Kind::dialog || txt == kNone || result.handle != txt) return;
    txt = kNone;
    if (hides_banner()) shell::ads_show(app);
    if (!result.ok) return;
    const Verdict verdict = check(result.text);
    switch (verdict.kind) {
        case Verdict::Kind::store: store(verdict.text); break;
        case Verdict::Kind::keep: break;
        case Verdict::Kind::refuse: platform().show_message(verdict.text); break;
    }
}

void txt_parent::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    draw_self(canvas);
    const Label l = label();
    if (l.text)
        canvas.text(x + l.dx, y + kLabelDy, l.text, TextStyle{Font::small, HAlign::left, VAlign::top, platform::colors::black});
    if (value_.empty() && !placeholder()) return;
    const std::string shown = value_.empty() ? placeholder() : shell::shortened_value(value_);
    TextStyle style{Font::large, HAlign::left, VAlign::top,
                    value_.empty() ? platform::colors::silver : platform::colors::black};
    // A long value is cut short; one whose letters are still too wide for the field is narrowed
    // a little rather than run onto the next page.
    const double room = bbox().right - kValueMargin - (x + kValueDx);
    const double width = canvas.text_width(style.font, shown);
    if (width > room && room > 0) style.xscale = room / width;
    canvas.text(x + kValueDx, y + kValueDy, shown, style);
}

void txt_parent::describe(engine::FieldSink& f) const {
    f.set("txt", txt);
    f.set("value", value_);
}

std::string_view txt_parent::spoken_name() const {
    if (const char* l = label().text) {
        std::string_view text = l;
        if (!text.empty() && text.back() == ':') text.remove_suffix(1);
        return text;
    }
    if (const char* p = placeholder()) return p;
    return name();
}

void txt_parent::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::text_field, spoken_name(), bbox()).value = value_;
}

}  // namespace quillo::widgets
