#include "engage/help_screen_controller.h"

#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/profile.h"
#include "shell/rooms.h"

namespace quillo::engage {

namespace {
constexpr double kPanelInset = 55;
constexpr double kPanelTop = 300, kPanelBottom = 490;
constexpr double kTitleTop = 312, kListTop = 360;
}  // namespace

std::string help_scales_list(platform::Os os, bool allowfake) {
    const bool android = os == platform::Os::android;
    std::string list = android ? "[Android Direct Version]" : "";
    list += "#1 - Digital Scales#2 - Visual Digital Scales#3 - ";
    const bool showcase = shell::system_variant(os).showcase_fake && !allowfake;
    list += showcase ? "Showcase Scales" : "Fake Digital Scales";
    return list;
}

HelpScreenController::HelpScreenController(shell::App& app) : Obj(app, "help_ob") {}

void HelpScreenController::on_room_start() {
    shell::set_background(app);
    if (st().firstrunhelp == "show") {
        // The first run lands on the consent page, with no banner and no note.
        slide.start(100, shell::pages::kConsentPage);
        return;
    }
    if (st().shown_vid_help_note == 0) {
        st().shown_vid_help_note = 1;
        {
            shell::Profile ini = app.settings.open();
            ini.write(shell::settings::shown_vid_help_note, 1);
        }
        engine().show_message(*this, note, kVideoNote);
    }
    shell::ads_show(app);
}

void HelpScreenController::on_back_key() { engine().goto_room(shell::rooms::room0); }

void HelpScreenController::on_escape_key() { engine().goto_room(shell::rooms::room0); }

void HelpScreenController::on_draw(platform::Canvas& canvas) {
    if (engine().view.x != shell::pages::kHelpPage) return;
    const double left = shell::pages::kHelpPage + kPanelInset, right = shell::pages::kHelpPage + engine::kRoomWidth - kPanelInset;
    canvas.rect(left, kPanelTop, right, kPanelBottom, platform::colors::black, 0.8);
    canvas.rect(left, kPanelTop, right, kPanelBottom, platform::colors::silver, 1, true);

    platform::TextStyle style;
    style.halign = platform::HAlign::center;
    const double centre = (left + right) / 2;
    style.font = platform::Font::large;
    canvas.text(centre, kTitleTop, "Quillo Digital Scales", style);
    style.font = platform::Font::small;
    canvas.text(centre, kListTop, help_scales_list(app.os(), st().allowfake), style);
}

void HelpScreenController::describe_semantics(engine::SemanticList& out) const {
    if (engine().view.x != shell::pages::kHelpPage) return;
    const double left = shell::pages::kHelpPage + kPanelInset, right = shell::pages::kHelpPage + engine::kRoomWidth - kPanelInset;
    out.add(platform::Role::heading, "Quillo Digital Scales", engine::Box{left, kTitleTop, right, kListTop}).level = 1;
    out.add_spoken(platform::Role::text, help_scales_list(app.os(), st().allowfake), engine::Box{left, kListTop, right, kPanelBottom});
}

void HelpScreenController::on_app_end() {
    shell::nat_destroy(app);
    shell::exit_clean(app);
}

void HelpScreenController::describe(engine::FieldSink& fields) const {
    slide.describe(fields);
    fields.set("msg", note.id());
}

}  // namespace quillo::engage
