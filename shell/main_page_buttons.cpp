#include "shell/main_page_buttons.h"

#include "engine/semantics.h"
#include "shell/helpers.h"
#include "shell/rooms.h"
#include "shell/scale_kinds.h"
#include "shell/status.h"

namespace quillo::shell {

HelpButton::HelpButton(App& a) : Obj(a, "btn_help") { set_sprite("spr_btn_help"); }

void HelpButton::on_press() {
    if (!visible || st().status != status::idle) return;
    button_feedback(app);
    st().prevroom = engine().room();
    ads_hide(app);
    engine().goto_room(rooms::helproom);
}

void HelpButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Help", bbox()).disabled = st().status != 0;
}

double settings_page_x(const std::string& scaletype) {
    const ScaleKind* kind = find_scale_kind(scaletype);
    return (kind ? *kind : default_scale_kind()).settings_page;
}

SettingsButton::SettingsButton(App& a) : Obj(a, "btn_settings") { set_sprite("spr_btn_settings"); }

void SettingsButton::on_press() {
    if (!visible || st().status != status::idle) return;
    button_feedback(app);
    ads_hide(app);
    slide.start(200, settings_page_x(st().scaletype));
}

void SettingsButton::describe(engine::FieldSink& fields) const { slide.describe(fields); }

void SettingsButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Settings", bbox()).disabled = st().status != 0;
}

}  // namespace quillo::shell
