#include "widgets/image_button.h"


namespace quillo::widgets {

ImageButton::ImageButton(shell::App& app, std::string_view name, std::string_view sprite_name) : Obj(app, name) {
    set_sprite(sprite_name);
    image_speed = 0;
}

void ImageButton::on_draw(platform::Canvas& canvas) {
    static const platform::Sprite* const overlay = engine().picture(kButtonOverlayStrip);
    // Frame 0, unrotated and opaque: the button's picture never animates.
    canvas.sprite(sprite, 0, x, y, xscale, yscale, 0, blend, 1);
    canvas.sprite(overlay, overlayid, x, y, xscale, yscale, 0, blend, 1);
}

void ImageButton::describe(engine::FieldSink& f) const { f.set("overlayid", overlayid); }

}  // namespace quillo::widgets
