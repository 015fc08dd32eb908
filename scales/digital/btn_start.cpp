#include "scales/digital/btn_start.h"

#include "scales/digital/button_label.h"
#include "shell/helpers.h"
#include "shell/screens.h"

namespace quillo::digital {
namespace {
constexpr double kReadySpeed = 0.1;
}

btn_start::btn_start(shell::App& a) : Obj(a, "btn_start") { set_sprite("spr_btn_start"); }

void btn_start::show_readiness() {
    const int status = st().status;
    if (status == 0 && st().calibrated == 1) {
        image_speed = kReadySpeed;
    } else if (status == 0 || status == 1 || status == 2) {
        image_speed = 0;
        image_index = 0;
    }
}

void btn_start::on_press() {
    if (!visible || st().status != 0) return;
    shell::button_feedback(app);
    st().status = 0;
    const std::string& type = st().scaletype;
    std::string target;
    if (type == "Digital" || type == "Visual") {
        if (st().calibrated == 0) {
            refuse();
            return;
        }
        target = type == "Digital" ? "scalesroom" : "visualroom";
    } else if (type == "Fake") {
        target = "fakeroom";
    } else {
        return;
    }
    st().afteradsgoto = target;
    engine().goto_room("bigbannerroom");
}

void btn_start::refuse() {
    ads::ads_hide(app);
    msg = platform().show_message("Please calibrate the digital scales first!");
}

void btn_start::on_async(const platform::AsyncResult& result) {
    if (result.kind != platform::AsyncResult::Kind::dialog || msg == platform::kNoHandle || result.handle != msg)
        return;
    msg = platform::kNoHandle;
    ads::ads_show(app);
}

void btn_start::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    draw_button_label(canvas, *this, "START");
}

void btn_start::describe(engine::FieldSink& fields) const {
    if (msg == platform::kNoHandle) fields.null("msg");
    else fields.set("msg", msg);
}

}  // namespace quillo::digital
