// The converter's quick-value list: a tap on a value makes it the input value and clears the
// result.
#pragma once

#include "widgets/menuobj.h"

namespace quillo::converter {

class menu_from final : public widgets::menuobj {
public:
    explicit menu_from(shell::App& app);

protected:
    void take_text(const std::string& text) override;
};

}  // namespace quillo::converter
