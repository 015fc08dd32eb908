// The help page's help button: opens the app's help and FAQ page on the maker's web site.
#pragma once

#include "engage/labelled_button.h"

namespace quillo::engage {

class btn_helpfaq final : public LabelledButton {
public:
    explicit btn_helpfaq(shell::App& app);
    void on_press() override;
};

}  // namespace quillo::engage
