// The common look of image buttons: the button's own picture, still, with an icon or label from
// the shared button-overlay strip drawn over it at the same place, scale and tint. A button
// built on it picks its icon with `overlayid` and keeps its own touch handling.
#pragma once

#include <string_view>

#include "shell/app.h"

namespace quillo::widgets {

// The shared strip of button icons and labels, one per frame.
inline constexpr std::string_view kButtonOverlayStrip = "spr_btnoverlay";

class ImageButton : public shell::Obj {
public:
    int overlayid = 0;  // the frame of the overlay strip drawn over the button

    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

protected:
    ImageButton(shell::App& app, std::string_view name, std::string_view sprite_name);
};

}  // namespace quillo::widgets
