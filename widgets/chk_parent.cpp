#include "widgets/chk_parent.h"

#include "engine/semantics.h"

#include "shell/helpers.h"

namespace quillo::widgets {

chk_parent::chk_parent(shell::App& app, std::string_view name, std::string label, int align, Setting setting)
    : Obj(app, name), mytext(std::move(label)), align(align), setting_(setting) {
    set_sprite("spr_checkbox");
}

void chk_parent::on_create() { take_setting(); }

// room0's controller loads the settings after the pages are built.
void chk_parent::on_room_start() { take_setting(); }

// The Digital and the Visual page each have a box for the same settings: a page coming into
// view shows what the other page's box made of them.
void chk_parent::on_step() { take_setting(); }

void chk_parent::take_setting() { checked = st().*setting_ != 0 ? 1 : 0; }

void chk_parent::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    checked = 1 - checked;
    st().*setting_ = checked;
    toggled();
}

void chk_parent::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    canvas.sprite(sprite, checked, x, y);
    const bool right = align == kLabelRight;
    canvas.text(right ? x + kRightLabelDx : x - kLeftLabelGap, y + kLabelDy, mytext,
                TextStyle{Font::normal, right ? HAlign::left : HAlign::right, VAlign::top, platform::colors::black});
}

void chk_parent::describe(engine::FieldSink& f) const {
    f.set("mytext", mytext);
    f.set("align", align);
    f.set("checked", checked);
}

void chk_parent::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::check_box, mytext, bbox()).checked = checked != 0 ? 1 : 0;
}

}  // namespace quillo::widgets
