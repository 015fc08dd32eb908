// The help screen: the help page at x 0, the consent page at x 640 and the converter page at
// x 1280, whose controls the converter places there.
#include "engage/consent_page.h"
#include "engage/engage.h"
#include "engage/help_page_buttons.h"
#include "engage/help_screen_controller.h"
#include "shell/back_button.h"
#include "shell/rooms.h"

namespace quillo::engage {

namespace {
// The back buttons stand where the main screen's do.
constexpr double kBackButtonY = 1070;

void create_help_page(shell::App& app) {
    engine::Engine& e = app.engine;
    const double centre = shell::pages::kHelpPage + 320;
    e.create<DemoVideosButton>(centre, 620, app);
    e.create<HelpFaqButton>(centre, 740, app);
    e.create<ConverterPageButton>(centre, 860, app);
    e.create<shell::BackButton>(shell::pages::kHelpPage + 560, kBackButtonY, app);
}

void create_consent_page(shell::App& app) {
    engine::Engine& e = app.engine;
    const double centre = shell::pages::kConsentPage + 320;
    e.create<ConsentText>(shell::pages::kConsentPage + 40, 150, app);
    e.create<PrivacyPolicyButton>(centre, 700, app);
    e.create<ConsentDeclineButton>(centre - 150, 830, app);
    e.create<ConsentAcceptButton>(centre + 150, 830, app);
    // No back button here: on the first run it would pass the consent by.
}

// The back button stands in the middle of the page: the title it draws names the page. The
// converter places its controls around it.
void create_converter_page(shell::App& app) {
    app.engine.create<shell::BackButton>(shell::pages::kConverterPage + 320, kBackButtonY, app);
}

}  // namespace

void build_helproom(shell::App& app) {
    app.engine.create<HelpScreenController>(0, 0, app);
    create_help_page(app);
    create_consent_page(app);
    create_converter_page(app);
}

}  // namespace quillo::engage
