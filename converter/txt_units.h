// The converter's two unit fields, txt_fromunits and txt_tounits: a touch opens the unit list,
// which is told which of the two to fill.
#pragma once

#include "converter/page_field.h"

namespace quillo::converter {

class txt_units final : public page_field {
public:
    enum class Role { from, to };

    txt_units(shell::App& app, Role role);
    const Role role;

protected:
    void open() override;
    double text_limit_dx() const override;

protected:
    std::string_view spoken_name() const override { return role == Role::from ? "From unit" : "To unit"; }
};

}  // namespace quillo::converter
