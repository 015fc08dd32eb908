// The boot screen, which the shell builds alone: its controller (shell/boot_screen_controller.h)
// and the spinner above the status line.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

// The boot screen, which the shell builds alone.
void build_loadroom(App& app);

// The boot screen's spinner: turns and gently pulses above everything else while the boot
// screen is shown.
class BootSpinner final : public Obj {
public:
    explicit BootSpinner(App& app);

    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

    double rotation = 0;  // degrees
    double pulse = 1;
    bool plus = true;  // shrinking; growing when false
};

}  // namespace quillo::shell
