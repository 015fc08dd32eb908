// The tare button on the scale screens: its touch goes to the screen's controller, whose tare
// it is (shell::ScreenTare): the digital scale's 3-second tare, the visual scale's marks put back.
#pragma once

#include "shell/app.h"

namespace quillo::scales {

class btn_tare final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_tare(shell::App& app);

    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::scales
