// The main page's help and settings buttons, and where each scale type's settings page stands.
#pragma once

#include "shell/app.h"
#include "shell/page_slide.h"

namespace quillo::shell {

// The main page's help button: opens the help screen, remembering where to come back to.
class HelpButton final : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit HelpButton(App& app);
    void on_press() override;
};

// The main page's settings button: slides the view to the settings page of the selected scale.
class SettingsButton final : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit SettingsButton(App& app);
    void on_press() override;
    void describe(engine::FieldSink& fields) const override;

    PageSlide slide{*this, 0, app.engine.view};
};

// The view x of a scale type's settings page on room0.
double settings_page_x(const std::string& scaletype);

}  // namespace quillo::shell
