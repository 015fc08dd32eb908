// `txt_UNITS`: the display-unit field of the settings pages; a touch opens the units pick-list.
#pragma once

#include "widgets/txt_parent.h"

namespace quillo::widgets {

class display_units_field final : public txt_parent {
public:
    explicit display_units_field(shell::App& app);

protected:
    void open() override;
    const char* placeholder() const override { return "Grams etc..."; }
    std::string_view spoken_name() const override { return "Units"; }
};

}  // namespace quillo::widgets
