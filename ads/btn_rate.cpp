#include "ads/btn_rate.h"

#include "engine/semantics.h"

#include "shell/helpers.h"

namespace quillo::ads {
namespace {
// Distances above the button's y: with the button at 350 the heading is centred at 160 and the
// subline at 220.
constexpr double kHeadingAbove = 190, kSublineAbove = 130;
}

btn_rate::btn_rate(shell::App& a) : Obj(a, "btn_rate") { set_sprite("spr_btn_rate"); }

void btn_rate::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(app.config.link(app.config.rate_share_page), true);
}

void btn_rate::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle heading{platform::Font::large, platform::HAlign::center, platform::VAlign::middle};
    canvas.text(x, y - kHeadingAbove, "Enjoying Quillo Digital Scales?", heading);
    platform::TextStyle line{platform::Font::normal, platform::HAlign::center, platform::VAlign::middle,
                             platform::colors::silver};
    canvas.text(x, y - kSublineAbove, "A rating helps others find the app.", line);
    platform::TextStyle label{platform::Font::large, platform::HAlign::center, platform::VAlign::middle};
    canvas.text(x, y, "Rate this app", label);
}

void btn_rate::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "Rate and share", bbox());
}

}  // namespace quillo::ads
