// The fake scale's readout on fakeroom. As a prank scale it shows the target the tare button's
// corner picked, climbing to it in quarters when touched and falling back when touched again;
// as a showcase scale it asks for any weight to show. Either way it draws the scale, the dark
// box and the reading in the format every scale shows.
#pragma once

#include "platform/platform.h"
#include "shell/app.h"

namespace quillo::fake {

class FakeReadout final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit FakeReadout(shell::App& app);

    static constexpr double kTareSeconds = 3;
    // The look (the picture's opacity) is also the state a touch toggles.
    static constexpr double kEmptyLook = 0.75;
    static constexpr double kLoadedLook = 1;

    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_app_end() override;
    void describe(engine::FieldSink& fields) const override;

    // A corner of the tare button, picking stored slot 1 to 4: during a tare it adds that slot
    // to the target silently, otherwise it starts a tare with that slot as the target.
    void corner_touched(int slot);
    bool taring() const { return tare_timer.running(); }
    bool loaded() const { return alpha == kLoadedLook; }

    engine::Request ask;  // the pending weight entry (showcase)
    engine::Timer tare_timer{*this, 0, [this] { end_tare(); }};
    // The reading's climb to the target and its fall back, a step each time they run out.
    engine::Timer rise_timer{*this, 1, [this] { rise_step(); }};
    engine::Timer fall_timer{*this, 2, [this] { fall_step(); }};

private:
    void take_entry(const engine::DialogAnswer& answer);
    bool showcase() const;
    double target() const;
    void touch_prank();
    void touch_showcase();
    void end_tare();
    void rise_step();
    void fall_step();
    void draw_reading(platform::Canvas& canvas) const;
};

}  // namespace quillo::fake
