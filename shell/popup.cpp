#include "shell/popup.h"

#include "engine/semantics.h"

namespace quillo::shell {
namespace {
constexpr int kSmallest = 970, kLargest = 1030;
constexpr double kDim = 0.75;
}  // namespace

Popup::Popup(App& a, std::string_view name, std::string_view picture) : Obj(a, name) {
    set_sprite(picture);
}

void Popup::on_create() {
    st().status = kPopupStatus;
    // It owns the touches while open: nothing behind it hears them.
    engine().open_popup(*this);
    depth = -900000;  // in front of every screen object
    image_index = 0;
    scale_milli_ = kSmallest;
    scale_direction = 1;
    xscale = yscale = scale_milli_ / 1000.0;
    opened_in_frame_ = engine().frame_count();
    from_view_x_ = x - engine().view.x;
}

// However it goes (closed, or taken with its screen), the screen is no longer held.
void Popup::on_destroy() { st().status = status::idle; }

void Popup::on_step() {
    // Opened while the view slides between pages, it rides along, so it ends whole and centred
    // on the page the view comes to rest on.
    x = engine().view.x + from_view_x_;
    if (platform().screen().reduced_motion()) {  // the pulse only decorates
        scale_milli_ = 1000;
        xscale = yscale = 1;
        return;
    }
    scale_milli_ += scale_direction;
    if (scale_milli_ >= kLargest) scale_direction = -1;
    if (scale_milli_ <= kSmallest) scale_direction = 1;
    xscale = yscale = scale_milli_ / 1000.0;
}

bool Popup::touch_refuses() const {
    const double tx = engine().touch_x(), ty = engine().touch_y();
    if (!bbox().contains(tx, ty)) return true;
    return tx > x + kCornerRight && ty < y - kCornerAbove;
}

void Popup::on_draw(platform::Canvas& canvas) {
    const engine::View& v = engine().view;
    canvas.rect(v.x, v.y, v.x + engine::kRoomWidth, v.y + v.h, platform::colors::black, kDim);
    draw_self(canvas);
}

void Popup::describe(engine::FieldSink& fields) const {
    fields.set("scale", xscale);
    fields.set("scale_direction", scale_direction);
}

void Popup::describe_semantics(engine::SemanticList& out) const {
    // At rest size, so the pulse does not make a new description every frame.
    engine::Box b{x, y, x, y};
    if (sprite) b = engine::Box{x - sprite->origin_x, y - sprite->origin_y, x - sprite->origin_x + sprite->width,
                                y - sprite->origin_y + sprite->height};
    out.add(platform::Role::dialog, dialog_name(), b).modal = true;
    // Its words where the picture has them: the heading, the lines, then the offer's label.
    if (const char* h = heading()) out.add(platform::Role::heading, h, engine::Box{b.left + 40, b.top + 265, b.right - 40, b.top + 315}).level = 1;
    if (const char* e = explanation()) out.add_spoken(platform::Role::text, e, engine::Box{b.left + 40, b.top + 335, b.right - 40, b.top + 405});
    // The body takes the pop-up's offer (its node stands over the label, a tap's centre still on
    // the body); the top-right corner, like a touch outside, refuses it.
    out.add(platform::Role::button, offer_name(), engine::Box{b.left + 40, b.top + 480, b.right - 40, b.bottom - 40});
    out.add(platform::Role::button, "Close", engine::Box{x + kCornerRight + 2, b.top, b.right, y - kCornerAbove - 2});
}

}  // namespace quillo::shell
