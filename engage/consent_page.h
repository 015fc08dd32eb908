// The consent page of the help screen: its text, the link to the privacy policy, and the decline
// and accept buttons.
#pragma once

#include <string>

#include "engage/labelled_button.h"
#include "shell/app.h"
#include "shell/page_slide.h"

namespace quillo::engage {

inline constexpr const char* kPolicyHeading = "Ad Consent & Disclosure";
// The consent text as drawn: the disclosure, two blanks, then what accepting means.
std::string policy_text();

// The consent page's text: its panel, the heading and the ad-consent and data-disclosure
// text. Drawn only while the consent page is on screen exactly, never while the view slides.
class ConsentText final : public shell::Obj {
public:
    explicit ConsentText(shell::App& app);
    void on_draw(platform::Canvas& canvas) override;
    void describe_semantics(engine::SemanticList& out) const override;

    static constexpr double kWrapWidth = 500;
    static constexpr double kLineSeparation = 25;
};

// The consent page's link to the maker's privacy policy, opened in the browser.
class PrivacyPolicyButton final : public LabelledButton {
public:
    explicit PrivacyPolicyButton(shell::App& app);
    void on_press() override;
};

// The consent page's decline button: the app ends at once and nothing is stored, so the
// consent page comes back on the next start.
class ConsentDeclineButton final : public LabelledButton {
public:
    explicit ConsentDeclineButton(shell::App& app);
    void on_press() override;
};

// The consent page's accept button: stores the consent for good, then leaves through the
// interstitial on the first run, or slides back to the help page otherwise.
class ConsentAcceptButton final : public LabelledButton {
public:
    explicit ConsentAcceptButton(shell::App& app);
    void on_press() override;
    void describe(engine::FieldSink& fields) const override;

    shell::PageSlide slide{*this, 0, app.engine.view};
};

}  // namespace quillo::engage
