// The tare button on the scale screens: on scalesroom it starts a 3-second tare, after which
// the readout takes the tilt it then reads as the new zero; on a screen whose controller has a
// tare of its own (shell::ScreenTare), the touch goes to that.
#pragma once

#include "shell/app.h"

namespace quillo::digital {

class btn_tare final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_tare(shell::App& app);

    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::digital
