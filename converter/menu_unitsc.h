// The converter's unit list: a tap on a unit puts its name into the unit field that opened the
// list (its assignid) and clears the result.
#pragma once

#include "widgets/menuobj.h"

namespace quillo::converter {

class txt_units;

class menu_unitsc final : public widgets::menuobj {
public:
    // The field to fill; nullptr fills none.
    menu_unitsc(shell::App& app, txt_units* assignid);
    void describe(engine::FieldSink& fields) const override;

    txt_units* const assignid;

protected:
    void take_text(const std::string& text) override;
};

}  // namespace quillo::converter
