// The look the converter page's fields share, and the value each keeps for itself: the field
// picture with the value in black, left-aligned 135 pixels left of the field's origin and
// centred on it vertically. Nothing on the page is stored, so the value lives in the field.
#pragma once

#include <string>

#include "widgets/txt_parent.h"

namespace quillo::converter {

// Holds a field's own value; a base of its own so the value exists before the field refers
// to it.
struct OwnValue {
    std::string own_value;
};

class page_field : private OwnValue, public widgets::txt_parent {
public:
    static constexpr double kTextDx = -135;  // the value's left edge, from the origin

    // Sets the value as it is, with nothing else changed (a swap, a list's choice).
    void set_value(std::string text) { own_value = std::move(text); }
    void on_draw(platform::Canvas& canvas) override;

protected:
    // `frame` picks the field picture: 0 the value, 1 the from-unit, 2 the to-unit.
    page_field(shell::App& app, std::string_view name, std::string opening_value, int frame);

    // The text drawn for the value.
    virtual std::string shown() const { return value(); }
    // How far right of the origin the text may reach before it is narrowed.
    virtual double text_limit_dx() const = 0;
};

}  // namespace quillo::converter
