// The uninstall survey's reason list. Unlike the settings lists it leaves the screen active and
// the banner alone, refuses its last row ("Exit"), ignores the back key, and closes only when a
// reason is chosen, which it hands to the survey at once.
#pragma once

#include "widgets/menuobj.h"

namespace quillo::engage {

class menu_uninstall final : public widgets::menuobj {
public:
    explicit menu_uninstall(shell::App& app);

protected:
    void take_text(const std::string& text) override;
    bool accepts(int row) const override;
};

}  // namespace quillo::engage
