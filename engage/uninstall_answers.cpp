#include "engage/uninstall_answers.h"

#include "engage/uninstall_survey.h"
#include "engine/semantics.h"
#include "shell/helpers.h"
#include "shell/interstitial.h"
#include "shell/roles.h"

namespace quillo::engage {

namespace {
constexpr const char* kExit = "Exit";

widgets::ListSetup reasons() {
    widgets::ListSetup setup;
    setup.items = {"Scales did not work",     "Scales not accurate enough", "Badly Designed",
                   "Too many crashes/bugs",   "Not what I expected",        "Need to make more space",
                   "Was just having a look",  "Too many ads",               "Other reason",
                   kExit};
    setup.report = widgets::Report::set_reason;
    setup.modal = false;
    return setup;
}
}  // namespace

UninstallReasonField::UninstallReasonField(shell::App& app, std::string& reason) : TextField(app, "txt_uninstall", reason) {
    image_index = 1;  // the list look, as the fields that open a list have
}

// The list leaves the screen active, so a second touch must not open a second list.
void UninstallReasonField::on_press() {
    if (shell::list_open(app)) return;
    TextField::on_press();
}

void UninstallReasonField::open() { engine().create<UninstallReasonList>(0, 0, app).opener = this; }

UninstallReasonList::UninstallReasonList(shell::App& app) : FullScreenPickList(app, "menu_uninstall", reasons()) {}

void UninstallReasonList::take_text(const std::string& text) {
    if (UninstallSurvey* survey = engine().find<UninstallSurvey>()) survey->reason = text;
}

bool UninstallReasonList::accepts(int row) const { return txt[static_cast<std::size_t>(row)] != kExit; }

UninstallNoButton::UninstallNoButton(shell::App& a) : Obj(a, "btn_uninstall_no") { set_sprite("spr_btn_uninstall_no"); }

void UninstallNoButton::on_press() {
    if (shell::list_open(app)) return;
    platform().feedback().play_sound("click");
    mark_survey_answered(app);
    if (UninstallSurvey* survey = engine().find<UninstallSurvey>()) survey->done = true;
    if (st().disableads == 0 && st().exitfromadscreen)
        shell::open_interstitial(app, shell::AfterInterstitial::end_of_app());
    else
        shell::end_application(app);
}

void UninstallNoButton::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    canvas.text(x, y, "No", platform::TextStyle{platform::Font::large, platform::HAlign::center, platform::VAlign::middle});
}

void UninstallNoButton::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, "No", bbox());
}

}  // namespace quillo::engage
