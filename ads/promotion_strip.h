// The promotion strip of the main and help screens, and the plain picture strip that stands hidden
// over it until the digital calibration shows it.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

// The promotion strip of the main and help screens: four pictures in turn (0, 2, 3, 4), each
// fading in; pictures 2 to 4 open the app's rate-and-share page, its Facebook page and its
// demonstration-videos page.
class PromotionStrip final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit PromotionStrip(shell::App& app) : Obj(app, "placeholder_win") {}

    int frame = 0;
    double opacity = 0;
    engine::Timer picture_timer{*this, 0, [this] { show_next_picture(); }};

    void on_create() override;
    void on_step() override;
    int frames_until_step_changes() const override;
    void on_draw(platform::Canvas& canvas) override;
    void on_release() override;
    void describe(engine::FieldSink& fields) const override;

private:
    void show_next_picture();
};

// The plain picture strip: one picture at full opacity, classic or new theme, that the digital
// calibration shows while it counts down. It starts hidden; set_background and the theme
// check box change its picture. create_promotion_strip puts one over the promotion strip.
class PlainPictureStrip final : public shell::Obj {
public:
    explicit PlainPictureStrip(shell::App& app) : Obj(app, "placeholder") {}

    void on_create() override {
        set_sprite(st().newtheme == 1 ? "spr_placeholder_new" : "spr_placeholder");
        visible = false;
    }
};

}  // namespace quillo::ads
