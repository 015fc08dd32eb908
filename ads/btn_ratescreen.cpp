#include "ads/btn_ratescreen.h"

#include "engine/semantics.h"

#include "shell/helpers.h"
#include "shell/rooms.h"
#include "shell/status.h"

namespace quillo::ads {

btn_ratescreen::btn_ratescreen(shell::App& a) : Obj(a, "btn_ratescreen") { set_sprite("spr_btn_ratescreen"); }

void btn_ratescreen::on_press() {
    if (!visible || st().status != shell::status::idle) return;
    shell::button_feedback(app);
    slide.start(100, shell::pages::kRatePage);
}

void btn_ratescreen::describe(engine::FieldSink& fields) const { slide.describe(fields); }

void btn_ratescreen::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Rate", bbox()).disabled = st().status != 0;
}

}  // namespace quillo::ads
