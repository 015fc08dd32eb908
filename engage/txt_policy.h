// The consent page's text: its panel, the heading and the ad-consent and data-disclosure
// text. Drawn only while the consent page is on screen exactly, never while the view slides.
#pragma once

#include <string>

#include "shell/app.h"

namespace quillo::engage {

inline constexpr const char* kPolicyHeading = "Ad Consent & Disclosure";
// The consent text as drawn: the disclosure, two blanks, then what accepting means.
std::string policy_text();

class txt_policy final : public shell::Obj {
public:
    explicit txt_policy(shell::App& app);
    void on_draw(platform::Canvas& canvas) override;

    static constexpr double kWrapWidth = 500;
    static constexpr double kLineSeparation = 25;
};

}  // namespace quillo::engage
