// `SELECTOR_LINE`: the scale selector's track. A press on it away from the knob sends the knob
// to the nearest third of the track and snaps it there.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

class selector_track final : public Obj {
public:
    explicit selector_track(App& app);
    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::shell
