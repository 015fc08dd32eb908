// The consent page's accept button: stores the consent for good, then leaves through the
// interstitial on the first run, or slides back to the help page otherwise.
#pragma once

#include "engage/labelled_button.h"
#include "shell/page_slide.h"

namespace quillo::engage {

class btn_policy_accept final : public LabelledButton {
public:
    explicit btn_policy_accept(shell::App& app);
    void on_press() override;
    void describe(engine::FieldSink& fields) const override;

    shell::PageSlide slide{*this, 0, app.engine.view};
};

}  // namespace quillo::engage
