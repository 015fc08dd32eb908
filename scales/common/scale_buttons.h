// The buttons every scale screen shares, tare and units, and the label every scale button draws
// over its picture.
#pragma once

#include <string_view>

#include "engine/instance.h"
#include "platform/canvas.h"
#include "shell/app.h"

namespace quillo::scales {

// The look the scale buttons share: the label drawn over the button's picture.

// The label in white, centred on the button's place, at the button's own scale.
void draw_button_label(platform::Canvas& canvas, const engine::Instance& button, std::string_view label);

// The tare button on the scale screens: its touch goes to the screen's controller, whose tare
// it is (shell::ScreenTare): the digital scale's 3-second tare, the visual scale's marks put back.
class TareButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit TareButton(shell::App& app);

    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

// The units button on the scale screens: steps the display unit on (Grams, Milligrams, Ounce,
// Pounds). The choice is not saved; the main screen reads the stored unit back when it opens.
class UnitsButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit UnitsButton(shell::App& app);

    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::scales
