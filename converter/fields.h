// The converter page's three fields (the value, and the units it converts from and to), their
// shared look, and how a conversion finds them.
#pragma once

#include <string>

#include "engine/engine.h"
#include "widgets/text_field.h"

namespace quillo::converter {

// Holds a field's own value; a base of its own so the value exists before the field refers
// to it.
struct OwnValue {
    std::string own_value;
};

// The look the converter page's fields share, and the value each keeps for itself: the field
// picture with the value in black, left-aligned 135 pixels left of the field's origin and
// centred on it vertically. Nothing on the page is stored, so the value lives in the field.
class ConverterField : private OwnValue, public widgets::TextField {
public:
    static constexpr double kTextDx = -135;  // the value's left edge, from the origin

    // Sets the value as it is, with nothing else changed (a swap, a list's choice).
    void set_value(std::string text) { own_value = std::move(text); }
    void on_draw(platform::Canvas& canvas) override;

protected:
    // `frame` picks the field picture: 0 the value, 1 the from-unit, 2 the to-unit.
    ConverterField(shell::App& app, std::string_view name, std::string opening_value, int frame);

    // The text drawn for the value.
    virtual std::string shown() const { return value(); }
    // How far right of the origin the text may reach before it is narrowed.
    virtual double text_limit_dx() const = 0;
};

// The converter's value field: a touch on its right end opens the quick-value list, a touch
// elsewhere asks for the value in the text dialog. The answer is trimmed; a value with a
// symbol is refused, and a new value clears the result.
class ValueField final : public ConverterField {
public:
    static constexpr const char* kOpeningValue = "1";
    static constexpr const char* kPrompt = "Enter the value to convert from e.g 1.5";
    static constexpr double kQuickValuesDx = 180;  // touches further right open the quick values

    explicit ValueField(shell::App& app);

protected:
    void open() override;
    std::string prompt() const override { return kPrompt; }
    widgets::Verdict check(std::string_view answer) const override;
    void store(const std::string& text) override;
    bool hides_banner() const override { return false; }
    void answered() override;
    std::string shown() const override;
    double text_limit_dx() const override;

protected:
    std::string_view spoken_name() const override { return "Value"; }
};

// The converter's two unit fields, txt_fromunits and txt_tounits: a touch opens the unit list,
// which is told which of the two to fill.
class UnitField final : public ConverterField {
public:
    enum class Role { from, to };

    UnitField(shell::App& app, Role role);
    const Role role;

protected:
    void open() override;
    double text_limit_dx() const override;

protected:
    std::string_view spoken_name() const override { return role == Role::from ? "From unit" : "To unit"; }
    bool picks_from_list() const override { return true; }
};

// The converter page's three fields, found on the current screen: what a conversion reads and
// a swap changes. A field that is not there is nullptr.
struct PageFields {
    ValueField* value = nullptr;
    UnitField* from = nullptr;
    UnitField* to = nullptr;

    bool complete() const { return value && from && to; }
};

PageFields find_page_fields(const engine::Engine& engine);

}  // namespace quillo::converter
