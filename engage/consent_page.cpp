#include "engage/consent_page.h"

#include "shell/helpers.h"
#include "shell/interstitial.h"
#include "shell/profile.h"
#include "shell/rooms.h"

namespace quillo::engage {

namespace {
constexpr const char* kDisclosure =
    "For our statistics we collect anonymous data about app usage like when you launch the app and your "
    "device ID.  This data is stored on our server.  This app may show ads from third party providers as "
    "well as our own.  Some of these ad networks may need to access device identifiers, location data, "
    "demographic or interest data and read or store cookies on your phone to improve user experience and "
    "show more relevant ads.  Most of the time this data is not uploaded with most ads shown however we "
    "still have to obtain your permission in case they do.  As an Amazon Associate I earn from qualifying "
    "purchases.";
constexpr const char* kAcceptance =
    "By pressing accept you consent to these conditions and our Cookie Policy.  See our privacy policy "
    "for full details.";

// Where the heading and the text stand, from the panel's top-left corner.
constexpr double kHeadingTop = 24;
constexpr double kTextLeft = 30;
constexpr double kTextTop = 80;
}  // namespace

std::string policy_text() {
    // Appended in place: g++ 12 misreads the chain of + on a temporary as an overflow.
    std::string text(kDisclosure);
    text += "  ";
    text += kAcceptance;
    return text;
}

ConsentText::ConsentText(shell::App& app) : Obj(app, "txt_policy") { set_sprite("spr_policy_panel"); }

void ConsentText::on_draw(platform::Canvas& canvas) {
    if (engine().view.x != shell::pages::kConsentPage) return;
    draw_self(canvas);

    platform::TextStyle heading;
    heading.font = platform::Font::large;
    heading.halign = platform::HAlign::center;
    const engine::Box box = bbox();
    canvas.text((box.left + box.right) / 2, box.top + kHeadingTop, kPolicyHeading, heading);

    platform::TextStyle body;
    body.font = platform::Font::small;
    body.wrap_width = kWrapWidth;
    body.line_sep = kLineSeparation;
    canvas.text(box.left + kTextLeft, box.top + kTextTop, policy_text(), body);
}

// Read as drawn: the heading, then the whole text, before the buttons below it.
void ConsentText::describe_semantics(engine::SemanticList& out) const {
    if (engine().view.x != shell::pages::kConsentPage) return;
    const engine::Box box = bbox();
    out.add(platform::Role::heading, kPolicyHeading, engine::Box{box.left, box.top + kHeadingTop, box.right, box.top + kTextTop})
        .level = 1;
    static const std::string text = policy_text();
    out.add_spoken(platform::Role::text, text,
                   engine::Box{box.left + kTextLeft, box.top + kTextTop, box.left + kTextLeft + kWrapWidth, box.bottom});
}

PrivacyPolicyButton::PrivacyPolicyButton(shell::App& app)
    : LabelledButton(app, "btn_privacypolicy", "spr_btn_privacypolicy", "Privacy Policy") {}

void PrivacyPolicyButton::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    platform().system().open_url(app.config.site + "/privacy.html", true);
}

ConsentDeclineButton::ConsentDeclineButton(shell::App& app)
    : LabelledButton(app, "btn_policy_decline", "spr_btn_policy_decline", "Decline") {}

void ConsentDeclineButton::on_press() {
    if (!visible) return;
    // No feedback: the app is gone before it could be felt.
    shell::end_application(app);
}

ConsentAcceptButton::ConsentAcceptButton(shell::App& app)
    : LabelledButton(app, "btn_policy_accept", "spr_btn_policy_accept", "Accept") {}

void ConsentAcceptButton::on_press() {
    if (!visible) return;
    shell::short_button_feedback(app);
    // Only the file changes: the main screen reads the answer back each time it opens.
    {
        shell::Profile ini = app.settings.open();
        ini.write(shell::settings::firstrunhelp, "shown");
    }
    if (st().prevroom == shell::rooms::bigbannerroom) {
        shell::open_interstitial(app, shell::AfterInterstitial::main_screen());
        return;
    }
    shell::ads_show(app);
    slide.start(128, shell::pages::kHelpPage);
}

void ConsentAcceptButton::describe(engine::FieldSink& fields) const { slide.describe(fields); }

}  // namespace quillo::engage
