// The sensitivity field of the Digital and Visual settings pages: a touch opens the
// sensitivity pick-list, with the vibration but without the click.
#pragma once

#include "widgets/txt_parent.h"

namespace quillo::widgets {

class txt_sensitivity final : public txt_parent {
public:
    explicit txt_sensitivity(shell::App& app);

protected:
    void open() override;
    bool clicks() const override { return false; }

protected:
    std::string_view spoken_name() const override { return "Sensitivity"; }
};

}  // namespace quillo::widgets
