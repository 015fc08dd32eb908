#include "shell/title_plaque.h"

#include "shell/helpers.h"

namespace quillo::shell {
namespace {
// The title's middle, from the plaque's, once the plaque is fully open: clear of the emblem
// at its left end.
constexpr double kTitleDx = 32, kTitleDy = -4;
}  // namespace

TitlePlaque::TitlePlaque(App& a, std::string_view name, std::string_view sprite_name, double full_scale,
                         std::string title_text)
    : Obj(a, name), title(std::move(title_text)), full_scale_(full_scale) {
    set_sprite(sprite_name);
    xscale = 0.1;
}

void TitlePlaque::on_step() {
    if (xscale < full_scale_) xscale += 0.02;
}

int TitlePlaque::frames_until_step_changes() const { return xscale < full_scale_ ? 1 : engine::kNothingDue; }

// Only the feel of a button: nothing opens.
void TitlePlaque::on_press() {
    if (visible) button_feedback(app);
}

// The words open out with the plaque.
void TitlePlaque::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    const double opened = xscale / full_scale_;
    platform::TextStyle style{platform::Font::large, platform::HAlign::center, platform::VAlign::middle,
                              platform::colors::white};
    style.xscale = opened;
    canvas.text(x + kTitleDx * opened, y + kTitleDy, title, style);
}

// The page's heading, at the plaque's full size from the start: the opening does not make a new
// description each frame.
void TitlePlaque::describe_semantics(engine::SemanticList& out) const {
    engine::Box b{x - 200, y - 30, x + 200, y + 30};
    if (sprite) b = engine::Box{x - sprite->origin_x * full_scale_, y - sprite->origin_y,
                                x + (sprite->width - sprite->origin_x) * full_scale_, y - sprite->origin_y + sprite->height};
    out.add(platform::Role::heading, title, b).level = 1;
}

void TitlePlaque::describe(engine::FieldSink& fields) const {
    fields.set("xscale", xscale);
    fields.set("title", title);
}

}  // namespace quillo::shell
