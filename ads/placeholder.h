// The plain picture strip: one picture at full opacity, classic or new theme, that the digital
// calibration shows while it counts down. It starts hidden; set_background and the theme
// check box change its picture. create_promotion_strip puts one over the promotion strip.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

class placeholder final : public shell::Obj {
public:
    explicit placeholder(shell::App& app) : Obj(app, "placeholder") {}

    void on_create() override {
        set_sprite(st().newtheme == 1 ? "spr_placeholder_new" : "spr_placeholder");
        visible = false;
    }
};

}  // namespace quillo::ads
