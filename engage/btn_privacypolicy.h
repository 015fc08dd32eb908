// The consent page's link to the maker's privacy policy, opened in the browser.
#pragma once

#include "engage/labelled_button.h"

namespace quillo::engage {

class btn_privacypolicy final : public LabelledButton {
public:
    explicit btn_privacypolicy(shell::App& app);
    void on_press() override;
};

}  // namespace quillo::engage
