// The decimal-places field of the settings pages: how many decimals the readouts show.
#pragma once

#include "widgets/txt_parent.h"

namespace quillo::widgets {

class txt_decimals final : public txt_parent {
public:
    explicit txt_decimals(shell::App& app) : txt_parent(app, "txt_decimals", app.state.decimals) {}

protected:
    std::string prompt() const override { return "Enter decimal places for readings e.g 2 for 0.22:"; }
    Verdict check(std::string_view answer) const override { return check_decimals(answer); }
    const char* placeholder() const override { return "e.g 2 for 0.22"; }

protected:
    std::string_view spoken_name() const override { return "Decimal places"; }
};

}  // namespace quillo::widgets
