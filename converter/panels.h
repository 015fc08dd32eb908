// The converter page's two panels: what the page converts, and the result.
#pragma once

#include "shell/app.h"

namespace quillo::converter {

// The converter's info panel: what the page converts, and a line that recommends another of
// the maker's apps.
class InfoPanel final : public shell::Obj {
public:
    static constexpr const char* kSubject = "Weights / Mass";
    static constexpr const char* kPromotion = "Lengths, volumes and more: try Quillo Unit Converter";

    explicit InfoPanel(shell::App& app);
    void on_draw(platform::Canvas& canvas) override;
    void describe_semantics(engine::SemanticList& out) const override;
};

// The converter's result panel: the result in yellow (or "PRESS CONVERT !" while there is
// none) over the to-unit, and a note that the values are approximate. A touch copies the
// result to the clipboard. Its creation, with the help screen, clears the last result.
class ResultPanel final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    static constexpr const char* kNoResult = "PRESS CONVERT !";
    static constexpr const char* kApproximate = "Values are approximate..";
    static constexpr double kUnitLineDy = 40;
    static constexpr double kNoteDx = -240, kNoteDy = -50;

    explicit ResultPanel(shell::App& app);
    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::converter
