// The rate dialog that closes the way out of the app from the main page: opened by the top
// banner's take-down while the user is leaving, centred on the page in view. It asks until the
// user has once accepted ("yes" in `ratedme`); whatever the answer, the way out then goes on to
// the uninstall survey, the end of the app (ads disabled) or the interstitial.
#pragma once

#include "shell/popup.h"

namespace quillo::ads {

class RateDialog final : public shell::Popup {
public:
    explicit RateDialog(shell::App& app);

    void on_create() override;
    void on_global_press() override;

    // Closes it, then goes on along the way out.
    void close();

protected:
    const char* dialog_name() const override { return "Rate this app"; }
    const char* offer_name() const override { return "Rate now"; }
    const char* heading() const override { return "Enjoying the app?"; }
    const char* explanation() const override { return "Please take a moment to rate it.#It really helps us improve."; }
};

// Opens the dialog at (x, y), unless one is open already.
void open_rate_dialog(shell::App& app, double x, double y);

}  // namespace quillo::ads
