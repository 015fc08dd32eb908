// The converter page's two pick-lists: quick values for the value field, and the units for a unit
// field.
#pragma once

#include "widgets/full_screen_pick_list.h"

namespace quillo::converter {

// The converter's quick-value list: a tap on a value makes it the input value and clears the
// result.
class QuickValueList final : public widgets::FullScreenPickList {
public:
    explicit QuickValueList(shell::App& app);

protected:
    void take_text(const std::string& text) override;
};

class UnitField;

// The converter's unit list: a tap on a unit puts its name into the unit field that opened the
// list (its assignid) and clears the result.
class UnitList final : public widgets::FullScreenPickList {
public:
    // The field to fill; nullptr fills none.
    UnitList(shell::App& app, UnitField* assignid);
    void describe(engine::FieldSink& fields) const override;

    UnitField* const assignid;

protected:
    void take_text(const std::string& text) override;
};

}  // namespace quillo::converter
