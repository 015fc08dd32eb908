// The converter's info panel: what the page converts, and a line that recommends another of
// the maker's apps.
#pragma once

#include "shell/app.h"

namespace quillo::converter {

class convertinfo final : public shell::Obj {
public:
    static constexpr const char* kSubject = "Weights / Mass";
    static constexpr const char* kPromotion = "Lengths, volumes and more: try Quillo Unit Converter";

    explicit convertinfo(shell::App& app);
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::converter
