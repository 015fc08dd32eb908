#include "ads/site_qr_code.h"

#include "engine/semantics.h"

#include "shell/helpers.h"

namespace quillo::ads {
namespace {
constexpr double kCaptionBelow = 150;
}  // namespace

site_qr_code::site_qr_code(shell::App& a) : Obj(a, "QRCODEOB") { set_sprite("spr_qrcode"); }

void site_qr_code::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    platform().system().open_url(app.config.link(app.config.app_page), true);
}

void site_qr_code::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle caption{platform::Font::normal, platform::HAlign::center, platform::VAlign::middle,
                                platform::colors::silver};
    canvas.text(x, y + kCaptionBelow, "Visit the app's web site", caption);
}

void site_qr_code::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Web site", bbox());
}

}  // namespace quillo::ads
