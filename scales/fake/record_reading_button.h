// The record button that scale screens carry: it copies the weight on show into the first free
// stored value of the fake scale (fake1 to fake4, else fake1) and writes all four to the
// settings file. Whoever builds a screen places it; it hides itself while a visual calibration
// runs, and does nothing while the reading is 0.
#pragma once

#include "shell/app.h"

namespace quillo::fake {

class RecordReadingButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit RecordReadingButton(shell::App& app);

    void on_create() override;
    void on_step() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;

    // On the visual scale it shows only at the result step, where a weight is on show.
    bool result_step_only = false;
};

}  // namespace quillo::fake
