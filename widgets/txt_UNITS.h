// The display-unit field of the settings pages: a touch opens the units pick-list.
#pragma once

#include "widgets/txt_parent.h"

namespace quillo::widgets {

class txt_UNITS final : public txt_parent {
public:
    explicit txt_UNITS(shell::App& app);

protected:
    void open() override;
    const char* placeholder() const override { return "Grams etc..."; }
    std::string_view spoken_name() const override { return "Units"; }
};

}  // namespace quillo::widgets
