// The scale selector's track: a press on it away from the knob sends the knob to the nearest
// third of the track and snaps it there.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

class SELECTOR_LINE final : public Obj {
public:
    explicit SELECTOR_LINE(App& app);
    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::shell
