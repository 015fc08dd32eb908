// The digital scale's readout on scalesroom: takes the zero reference when the screen opens,
// weighs every frame from the tilt change, starts a 3-second tare at the tare button's touch and
// completes it when the tare's timer runs out, and draws the readout panel and, on the full-screen
// page, the reading turned on its side.
#pragma once

#include <string>

#include "scales/digital/weighing.h"
#include "shell/app.h"
#include "shell/roles.h"

namespace quillo::digital {

class DigitalReadout final : public shell::Obj, public shell::ScreenTare {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit DigitalReadout(shell::App& app);

    static constexpr double kTareSeconds = 3;

    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_app_end() override;
    void describe(engine::FieldSink& fields) const override;
    // The tare button's touch: the readout takes the tilt it reads when the tare ends as the new zero.
    void tare() override;

    double centre = 0;  // the tilt reading that counts as zero weight
    int st_count = 0;   // frames counted towards stabilisation since the last reset
    engine::Timer tare_timer{*this, 0, [this] { end_tare(); }};

private:
    void end_tare();
    WeighRules rules() const;
    Reading reading() const;
    void show(const Reading& r);
    std::string shift_line() const;
    void draw_panel(platform::Canvas& canvas) const;
    void draw_fullscreen_page(platform::Canvas& canvas) const;
};

}  // namespace quillo::digital
