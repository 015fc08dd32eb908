// The exit pop-up after a sent uninstall reason: for the two reasons that say the scales did not
// work, it offers the troubleshooting page two frames after it opens; for any other reason it
// closes at once. Closing goes on along the way out: the interstitial, or the end of the app.
#pragma once

#include <string>

#include "shell/popup.h"

namespace quillo::engage {

class ExitPopup final : public shell::Popup {
public:
    ExitPopup(shell::App& app, std::string reason);

    void on_create() override;
    void on_global_press() override;
    void describe(engine::FieldSink& fields) const override;

    void close();

    const std::string reason;
    static constexpr int kShowFrames = 2;
    engine::Timer show_timer{*this, 0, [this] { show_offer(); }};

protected:
    const char* dialog_name() const override { return "Having trouble?"; }
    const char* offer_name() const override { return "Get help"; }
    const char* heading() const override { return "Scales not working?"; }
    const char* explanation() const override { return "Our troubleshooting guide shows how to get good readings."; }

private:
    // Shows the offer for a reason it can help with; closes for any other.
    void show_offer();
};

// Whether a reason is one the troubleshooting page can help with.
bool offers_help(const std::string& reason);

// Opens the pop-up for a reason, centred on the page in view.
void open_exit_popup(shell::App& app, const std::string& reason);

}  // namespace quillo::engage
