// The uninstall survey's controller, drawn as its Yes control: it shows the heading and the one
// body text that fits the moment, sends the chosen reason to the maker's server, and on a
// successful send opens the exit pop-up (or ends the app with ads disabled). Only the reply to
// the latest request counts; the survey is never shown again once Yes has sent or No was pressed.
#pragma once

#include <string>

#include "platform/random.h"
#include "shell/app.h"
#include "shell/config.h"

namespace quillo::engage {

class UninstallSurvey final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit UninstallSurvey(shell::App& app);

    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
    void describe(engine::FieldSink& fields) const override;

    std::string reason;       // the chosen reason; empty until one is
    engine::Request request;  // the pending reason request
    bool done = false;        // answered: the thanks text shows

    static constexpr double kWaitSeconds = 30;
    // From a send until its reply may have come: "Please Wait..." shows meanwhile.
    engine::Timer wait_timer{*this, 0, {}};

    bool waiting() const { return wait_timer.running(); }

private:
    void take_reply(bool sent);
};

// The reason request: the reason encoded for an address, and a random `rnd` from 100000.
std::string uninstall_reason_url(const shell::Config& config, const std::string& reason, platform::Random& random);

// Marks the survey answered, in the settings file and the state.
void mark_survey_answered(shell::App& app);

}  // namespace quillo::engage
