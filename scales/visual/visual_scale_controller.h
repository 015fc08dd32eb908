// The visual scale's controller on visualroom, which is also the screen's Start/OK button: it
// leads through the two views (status 1 and 2) to the result (status 3), holds the six marks
// and moves the selected one by drag and tap, draws the marks, the status panel and the
// readout, and, while a visual calibration marker exists, ends step 2 by calibrating.
#pragma once

#include <array>

#include "platform/platform.h"
#include "scales/visual/mark_rules.h"
#include "scales/visual/visual_weight.h"
#include "shell/app.h"
#include "shell/roles.h"

namespace quillo::visual {

class VisualScaleController final : public shell::Obj, public shell::ScreenTare {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    explicit VisualScaleController(shell::App& app);

    enum class Look { start, ok };

    static constexpr double kTapMs = 500;    // a release this soon after the press is a tap
    static constexpr double kDragMs = 1000;  // a press this old makes the mark follow the finger
    static constexpr int kPollFrames = 2;

    void on_create() override;
    void on_press() override;
    void on_global_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_destroy() override;
    void on_app_end() override;
    void describe(engine::FieldSink& fields) const override;

    // The tare button's touch on this screen: the current view's marks go back to their
    // opening places, or the result goes back to step 2.
    void tare() override;
    void select(Mark m) { selected = static_cast<int>(m); }
    // The keyboard's move of a mark by dy pixels, kept in order as a drag keeps it: the current
    // view's mark in steps 1 and 2, only the weighted line in step 3 (and the reading follows);
    // nothing while idle.
    void nudge(Mark m, double dy);
    // Photo mode on Android phones; line-up mode everywhere else.
    bool photo_mode() const;
    // The photo-load step (photo_capture.h) into the screen's photo holder.
    void load_photo();

    VisualMarks marks;
    int selected = 0;        // a Mark
    double starttime = 0;    // run-clock ms of the last press on empty space
    bool calsuccess = false; // the second view was confirmed
    bool has_reading = true; // the last weighing had a value (a first span of 0 has none)
    bool pressed_empty = false;  // the touch that is down began on empty space
    Look look = Look::start;
    engine::Request start_question;
    engine::Request weight_message;
    engine::Request second_question;
    engine::Request demo_question;
    // While a touch that began on empty space is held: the selected mark follows the finger.
    engine::Timer drag_timer{*this, 0, [this] { follow_finger(); }};

private:
    // Asks a yes/no question kept in slot; a yes goes on with on_yes.
    void ask_yes(engine::Request& slot, const char* question, void (VisualScaleController::*on_yes)());
    bool calibrating() const;
    void set_look(Look l);
    void reset_view(int view);
    // The marks that touches move now: the first view in step 1, the second in steps 2 and 3.
    ViewMarks touched_view();
    bool over_control(double x, double y) const;
    void follow_finger();
    void press_start();
    void press_ok();
    void ask_second_view();
    void start_first_view();
    void start_second_view();
    // The status panel's two lines for the moment: what to do next, or the reading.
    struct PanelLines {
        std::string first, second;
    };
    PanelLines panel_lines() const;
    void draw_panel(platform::Canvas& canvas) const;
    void draw_marks(platform::Canvas& canvas) const;
    bool marks_shown() const;

    // In photo mode each mark's line shows its colour or black, chosen afresh every frame:
    // base, top, line.
    std::array<bool, 3> lit_{};
};

}  // namespace quillo::visual
