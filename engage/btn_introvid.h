// The help page's video button: opens the digital scale's demonstration video in the browser.
#pragma once

#include "engage/labelled_button.h"

namespace quillo::engage {

class btn_introvid final : public LabelledButton {
public:
    explicit btn_introvid(shell::App& app);
    void on_press() override;
};

}  // namespace quillo::engage
