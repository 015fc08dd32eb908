// The converter's result panel: the result in yellow (or "PRESS CONVERT !" while there is
// none) over the to-unit, and a note that the values are approximate. A touch copies the
// result to the clipboard. Its creation, with the help screen, clears the last result.
#pragma once

#include "shell/app.h"

namespace quillo::converter {

class cont_convert final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr const char* kNoResult = "PRESS CONVERT !";
    static constexpr const char* kApproximate = "Values are approximate..";
    static constexpr double kUnitLineDy = 40;
    static constexpr double kNoteDx = -240, kNoteDy = -50;

    explicit cont_convert(shell::App& app);
    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::converter
