// `bdadmain`: the interstitial's bottom banner. It rotates the three built-in pictures and,
// once downloaded, the maker's picture, each change sliding in from below; a tap opens the
// picture's destination.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

class InterstitialBanner final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr double kRotationPeriod = 3333;  // ms
    static constexpr int kDownloaded = 4;             // the picture held in spr_addynamic
    static constexpr double kHeight = 100;            // it rests this far above the screen's bottom

    explicit InterstitialBanner(shell::App& app) : Obj(app, "bdadmain") {}

    int current = -1;  // 1 to 4; -1 before the first choice
    int count = 3;
    double rotation_start = 0;
    double rotation_period = kRotationPeriod;
    bool pressed = false;

    void on_create() override;
    void on_step() override;
    int frames_until_step_changes() const override;
    void on_draw(platform::Canvas& canvas) override;
    void on_press() override;
    void on_leave() override { pressed = false; }
    void on_release() override;
    void describe(engine::FieldSink& fields) const override;

private:
    double rest_y() const;
    void choose();
};

}  // namespace quillo::ads
