#include "scales/fake/record_reading_button.h"

#include "engine/semantics.h"

#include "scales/common/common.h"
#include "scales/fake/stored_values.h"
#include "shell/helpers.h"
#include "shell/profile.h"
#include "shell/roles.h"
#include "shell/status.h"

namespace quillo::fake {
namespace {
}

RecordReadingButton::RecordReadingButton(shell::App& a) : Obj(a, "btn_record") { set_sprite("spr_btn_record"); }

void RecordReadingButton::on_create() {
    if (engine().exists<shell::VisualCalibrationMark>()) visible = false;
}

void RecordReadingButton::on_step() {
    if (result_step_only) visible = st().status == shell::status::visual_result && !engine().exists<shell::VisualCalibrationMark>();
}

void RecordReadingButton::on_press() {
    if (!visible || st().weight == 0) return;
    shell::short_button_feedback(app);
    record_weight(st(), st().weight);
    const shell::AppState& s = app.state;
    shell::Profile ini = app.settings.open();
    ini.write(shell::settings::fake1, s.fake1);
    ini.write(shell::settings::fake2, s.fake2);
    ini.write(shell::settings::fake3, s.fake3);
    ini.write(shell::settings::fake4, s.fake4);
}

void RecordReadingButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    scales::draw_button_label(canvas, *this, "RECORD");
}

void RecordReadingButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Record", bbox());
}

}  // namespace quillo::fake
