// The promotion strip of the main and help screens: four pictures in turn (0, 2, 3, 4), each
// fading in; pictures 2 to 4 open the app's rate-and-share page, its Facebook page and its
// demonstration-videos page.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

class placeholder_win final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit placeholder_win(shell::App& app) : Obj(app, "placeholder_win") {}

    int frame = 0;
    double opacity = 0;
    engine::Timer picture_timer{*this, 0, [this] { show_next_picture(); }};

    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_release() override;
    void describe(engine::FieldSink& fields) const override;

private:
    void show_next_picture();
};

}  // namespace quillo::ads
