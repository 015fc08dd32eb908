#include "widgets/check_box.h"

#include "engine/semantics.h"

#include "shell/helpers.h"
#include "shell/profile.h"

namespace quillo::widgets {
namespace {

// Both ways, strip included: the theme changes in front of the user.
void show_theme(shell::App& app, bool fresh) {
    app.engine.backdrop = fresh ? "bg_newtheme" : "bg_classic";
    app.house_ads->style_picture_strip(app, fresh);
}

}  // namespace

CheckBox::CheckBox(shell::App& app, const shell::SettingRow& setting)
    : Obj(app, setting.field.name), mytext(setting.field.label.in(app.showcase_fake())),
      align(setting.field.label_left ? kLabelLeft : kLabelRight), setting_(setting) {
    set_sprite("spr_checkbox");
}

void CheckBox::on_create() {
    take_setting();
    if (setting_.field.hidden_on && app.variant().*setting_.field.hidden_on) visible = false;
}

// room0's controller loads the settings after the pages are built.
void CheckBox::on_room_start() { take_setting(); }

// The Digital and the Visual page each have a box for the same settings: a page coming into
// view shows what the other page's box made of them.
void CheckBox::on_step() { take_setting(); }

// It only takes the setting it shows.
int CheckBox::frames_until_step_changes() const { return engine::kNothingDue; }

void CheckBox::take_setting() { checked = st().*setting_.real != 0 ? 1 : 0; }

void CheckBox::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    checked = 1 - checked;
    st().*setting_.real = checked;
    toggled();
}

void CheckBox::toggled() {
    // Every box of the setting shows the change at once.
    const int state = checked;
    const shell::SettingRow* setting = &setting_;
    engine().for_each<CheckBox>([state, setting](CheckBox& box) {
        if (&box.setting_ == setting) box.checked = state;
    });
    if (setting_.field.stored_at_once) {
        shell::Profile ini = app.settings.open();
        shell::store_setting(ini, st(), setting_);
    }
    if (setting_.field.effect == shell::BoxEffect::theme) show_theme(app, state == 1);
}

void CheckBox::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    canvas.sprite(sprite, checked, x, y);
    const bool right = align == kLabelRight;
    canvas.text(right ? x + kRightLabelDx : x - kLeftLabelGap, y + kLabelDy, mytext,
                TextStyle{Font::normal, right ? HAlign::left : HAlign::right, VAlign::top, platform::colors::black});
}

void CheckBox::describe(engine::FieldSink& f) const {
    f.set("mytext", mytext);
    f.set("align", align);
    f.set("checked", checked);
}

void CheckBox::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::check_box, mytext, bbox()).checked = checked != 0 ? 1 : 0;
}

}  // namespace quillo::widgets
