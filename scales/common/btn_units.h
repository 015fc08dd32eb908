// The units button on the scale screens: steps the display unit on (Grams, Milligrams, Ounce,
// Pounds). The choice is not saved; the main screen reads the stored unit back when it opens.
#pragma once

#include "shell/app.h"

namespace quillo::scales {

class btn_units final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_units(shell::App& app);

    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::scales
