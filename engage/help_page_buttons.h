// The help page's three buttons: the demonstration videos, the help and FAQ page, and the converter
// page.
#pragma once

#include "engage/labelled_button.h"
#include "shell/page_slide.h"

namespace quillo::engage {

// The help page's video button: opens the digital scale's demonstration video in the browser.
class DemoVideosButton final : public LabelledButton {
public:
    explicit DemoVideosButton(shell::App& app);
    void on_press() override;
};

// The help page's help button: opens the app's help and FAQ page on the maker's web site.
class HelpFaqButton final : public LabelledButton {
public:
    explicit HelpFaqButton(shell::App& app);
    void on_press() override;
};

// The help page's converter button: slides the view to the converter page and takes the top
// banner down once it is there.
class ConverterPageButton final : public LabelledButton {
public:
    explicit ConverterPageButton(shell::App& app);
    void on_press() override;
    void describe(engine::FieldSink& fields) const override;

    shell::PageSlide slide;
};

}  // namespace quillo::engage
