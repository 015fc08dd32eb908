// The button that pauses the house ads' changes (the top banner's and the promotion strip's) and
// plays them again, for the rest of the run. It stands with the promotion strip: on the main page
// between the scale buttons and the strip; on the pages to its right, whose panels reach down
// there, at the left of the bottom row. Where the system already keeps the ads still (less
// motion) there is nothing to pause, and it is neither shown nor described.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

class PauseAdsButton final : public shell::Obj {
public:
    explicit PauseAdsButton(shell::App& app) : Obj(app, "btn_pauseads") {}

    void on_create() override;
    void on_step() override { refresh(); }
    // Its step follows the view and the pause, which change only in frames that run anyway.
    int frames_until_step_changes() const override { return engine::kNothingDue; }
    void on_press() override;
    void describe_semantics(engine::SemanticList& out) const override;

private:
    // Its place by the page the view is on, its look by the pause, hidden under less motion.
    void refresh();
};

}  // namespace quillo::ads
