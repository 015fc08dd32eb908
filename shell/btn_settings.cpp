#include "shell/btn_settings.h"

#include "engine/semantics.h"

#include "shell/helpers.h"
#include "shell/scale_kinds.h"
#include "shell/status.h"

namespace quillo::shell {

double settings_page_x(const std::string& scaletype) {
    const ScaleKind* kind = find_scale_kind(scaletype);
    // A text that names no kind leads to the default kind's page, so a null kind is not
    // dereferenced.
    return (kind ? *kind : default_scale_kind()).settings_page;
}

btn_settings::btn_settings(App& a) : Obj(a, "btn_settings") { set_sprite("spr_btn_settings"); }

void btn_settings::on_press() {
    if (!visible || st().status != status::idle) return;
    button_feedback(app);
    ads_hide(app);
    slide.start(200, settings_page_x(st().scaletype));
}

void btn_settings::describe(engine::FieldSink& fields) const { slide.describe(fields); }

void btn_settings::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Settings", bbox()).disabled = st().status != 0;
}

}  // namespace quillo::shell
