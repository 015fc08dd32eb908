// The uninstall survey screen: the controller (heading, body text and the Yes control), the
// reason field between the text and the two answers, and No.
#include "engage/engage.h"
#include "engage/uninstall_answers.h"
#include "engage/uninstall_survey.h"
#include "shell/app.h"
#include "shell/helpers.h"

namespace quillo::engage {
namespace {
constexpr double kFieldX = 70, kFieldY = 620;
constexpr double kAnswerY = 800;
}  // namespace

void build_uninstallroom(shell::App& app) {
    engine::Engine& e = app.engine;
    shell::set_background(app);
    UninstallSurvey& survey = e.create<UninstallSurvey>(180, kAnswerY, app);
    e.create<UninstallReasonField>(kFieldX, kFieldY, app, survey.reason);
    e.create<UninstallNoButton>(460, kAnswerY, app);
}

}  // namespace quillo::engage
