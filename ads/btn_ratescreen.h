// The main page's rate button: slides the view to the rate page in 100-pixel steps.
#pragma once

#include "shell/app.h"
#include "shell/page_slide.h"

namespace quillo::ads {

class btn_ratescreen final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit btn_ratescreen(shell::App& app);
    void on_press() override;
    void describe(engine::FieldSink& fields) const override;

    shell::PageSlide slide{*this, 0, app.engine.view};
};

}  // namespace quillo::ads
