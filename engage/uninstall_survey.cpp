#include "engage/uninstall_survey.h"

#include "engine/semantics.h"

#include "engage/exit_popup.h"
#include "shell/helpers.h"
#include "shell/profile.h"
#include "shell/roles.h"

namespace quillo::engage {
namespace {

constexpr double kHeadingY = 110, kBodyY = 200, kTextInset = 20;
constexpr double kLineSep = 40;

constexpr const char* kThanks =
    "Thanks you can exit the app now.  On some phones you might have to use Task viewer to close the app.";
constexpr const char* kWait = "Please Wait...";
constexpr const char* kExplanation =
    "If you are uninstalling this app we would like to ask why so we can improve the app and user "
    "experience.  Just select the reason below and press Yes.  Otherwise press No to continue (this "
    "message will not be shown again)";

}  // namespace

std::string uninstall_reason_url(const shell::Config& config, const std::string& reason, platform::Random& random) {
    return config.server + "/quillo/quillo.php?uninstallreason=" + shell::url_encode(reason) +
           "&rnd=" + std::to_string(100000 + random.irandom(99999));
}

void mark_survey_answered(shell::App& app) {
    app.settings.write(shell::settings::showuninstallreason, 0);
    app.state.showuninstallreason = 0;
}

UninstallSurvey::UninstallSurvey(shell::App& a) : Obj(a, "uninstallob") { set_sprite("spr_btn_uninstall_yes"); }

void UninstallSurvey::on_press() {
    if (shell::list_open(app)) return;
    platform().feedback().play_sound("click");
    if (reason.empty()) {
        engine().show_notice("Please choose a reason above");
        return;
    }
    mark_survey_answered(app);
    // A second press sends again: only the newest request's reply counts.
    engine().http_get(*this, request, uninstall_reason_url(app.config, reason, app.random),
                      [this](const engine::HttpReply& reply) { take_reply(reply.ok); });
    wait_timer.set(engine::seconds_to_frames(kWaitSeconds));
}

void UninstallSurvey::take_reply(bool sent) {
    // A failed send changes nothing: the explanation returns once the wait has run out.
    if (!sent) return;
    done = true;
    if (st().disableads != 0) {
        shell::end_application(app);
        return;
    }
    open_exit_popup(app, reason);
}

void UninstallSurvey::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    const double width = engine::kRoomWidth;
    canvas.text(width / 2, kHeadingY, "Are you Uninstalling?", TextStyle{Font::huge, HAlign::center, VAlign::middle});
    TextStyle body{Font::normal, HAlign::left, VAlign::top};
    body.wrap_width = width - 40;
    body.line_sep = kLineSep;
    const char* text = done ? kThanks : waiting() ? kWait : kExplanation;
    canvas.text(kTextInset, kBodyY, text, body);
    draw_self(canvas);
    canvas.text(x, y, "Yes", TextStyle{Font::large, HAlign::center, VAlign::middle});
}

void UninstallSurvey::describe(engine::FieldSink& f) const {
    f.set("reason", reason);
    f.request("request", request);
    f.set("done", done);
}

void UninstallSurvey::describe_semantics(engine::SemanticList& out) const {
    const double width = engine::kRoomWidth;
    out.add(platform::Role::heading, "Are you Uninstalling?", engine::Box{0, kHeadingY - 40, width, kHeadingY + 40}).level = 1;
    const char* text = done ? kThanks : waiting() ? kWait : kExplanation;
    out.add_spoken(platform::Role::text, text, engine::Box{kTextInset, kBodyY, width - kTextInset, kBodyY + 4 * kLineSep});
    out.add(platform::Role::button, "Yes", bbox());
}

}  // namespace quillo::engage
