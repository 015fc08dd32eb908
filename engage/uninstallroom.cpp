// The uninstall survey screen: the controller (heading, body text and the Yes control), the
// reason field between the text and the two answers, and No.
#include "engage/btn_uninstall_no.h"
#include "engage/engage.h"
#include "engage/txt_uninstall.h"
#include "engage/uninstallob.h"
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
    uninstallob& survey = e.create<uninstallob>(180, kAnswerY, app);
    e.create<txt_uninstall>(kFieldX, kFieldY, app, survey.reason);
    e.create<btn_uninstall_no>(460, kAnswerY, app);
}

}  // namespace quillo::engage
