// The rate page of the main screen and the main page's button to it: the rate button with the
// page's heading and the picture of the app's web address.
#pragma once

#include "shell/app.h"
#include "shell/page_slide.h"

namespace quillo::ads {

// The main page's rate button: slides the view to the rate page in 100-pixel steps.
class RatePageButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit RatePageButton(shell::App& app);
    void on_press() override;
    void describe(engine::FieldSink& fields) const override;

    shell::PageSlide slide{*this, 0, app.engine.view};
};

// The rate page's rate button: opens the app's rate-and-share page. It stores nothing, so the
// rate dialog still asks on later ways out. It also draws the page's heading.
class RateButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit RateButton(shell::App& app);
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

// `QRCODEOB`: the rate page's picture of the app's web address; a touch opens the app's web
// site.
class SiteQrCode final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit SiteQrCode(shell::App& app);
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

}  // namespace quillo::ads
