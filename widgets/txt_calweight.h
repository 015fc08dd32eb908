// The calibration-weight field of the Digital and Visual settings pages (milligrams, as typed).
#pragma once

#include "widgets/txt_parent.h"

namespace quillo::widgets {

class txt_calweight final : public txt_parent {
public:
    explicit txt_calweight(shell::App& app) : txt_parent(app, "txt_calweight", app.state.calweight) {}

protected:
    std::string prompt() const override { return "Enter calibration weight e.g 6000MG"; }
    Verdict check(std::string_view answer) const override { return check_calweight(answer); }
    const char* placeholder() const override { return "e.g 6000"; }

protected:
    std::string_view spoken_name() const override { return "Calibration weight"; }
};

}  // namespace quillo::widgets
