// `btnloader`: the main screen's controller. It loads the stored settings each time room0
// opens, draws the title and the status panel, takes the pick-lists' choices and handles Escape.
#pragma once

#include <string>

#include "shell/app.h"
#include "shell/roles.h"

namespace quillo::shell {

class MainScreenController final : public MainController {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit MainScreenController(App& app);

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    int frames_until_step_changes() const override;
    void on_press() override;
    void take_list_choice(const SettingRow* setting, int row) override;
    void on_escape_key() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_app_end() override;
    void describe(engine::FieldSink& fields) const override;

    engine::Request msg;  // the close question

private:
    void load_settings();
    std::string calibrated_text_;    // the panel's text once calibrated, made in the step
    std::string calibrated_spoken_;  // the same as a screen reader reads it
    std::string phase_line() const;  // the running calibration phase's instruction
    double seconds_left() const;     // of the running calibration phase, whole
    void draw_panel(platform::Canvas& canvas) const;
};

// The panel's text once the selected scale is calibrated.
std::string calibrated_panel_text(const AppState& state, bool showcase_fake);

}  // namespace quillo::shell
