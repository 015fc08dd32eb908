// The boot screen's spinner: turns and gently pulses above everything else while the boot
// screen is shown.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

class loadanim final : public Obj {
public:
    explicit loadanim(App& app);

    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

    double rotation = 0;  // degrees
    double pulse = 1;
    bool plus = true;  // shrinking; growing when false
};

}  // namespace quillo::shell
