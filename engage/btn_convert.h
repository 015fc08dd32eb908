// The help page's converter button: slides the view to the converter page and takes the top
// banner down once it is there.
#pragma once

#include "engage/labelled_button.h"
#include "shell/page_slide.h"

namespace quillo::engage {

class btn_Convert final : public LabelledButton {
public:
    explicit btn_Convert(shell::App& app);
    void on_press() override;
    void describe(engine::FieldSink& fields) const override;

    shell::PageSlide slide;
};

}  // namespace quillo::engage
