// The scale selector of the main page: a knob dragged along a track between three rest positions,
// one for each scale type.
#pragma once

#include "shell/app.h"

namespace quillo::shell {

// The scale selector's knob: dragged along its track between the "Visual", "Digital" and "Fake"
// rest positions; where it comes to rest chooses the scale type, which is stored at once.
class SelectorKnob final : public Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    // `x` is its start: the "Digital" rest; "Visual" rests 200 to the left, "Fake" 200 right.
    SelectorKnob(App& app, double start_x);

    // Puts the knob at the rest of a scale type (any other text: the start).
    void place_for(const std::string& scaletype);
    // Moves the knob to the rest its x is nearest by the fixed thresholds, takes the scale type
    // from it and stores it.
    void snap();

    void on_press() override;
    void on_step() override;
    int frames_until_step_changes() const override;
    void on_global_release() override;
    // Arrows move it one rest to a side; Enter and Space are no press (a press would leave it
    // following the next touch anywhere).
    bool on_focus_key(const platform::FocusInput& key, int node) override;
    void describe(engine::FieldSink& fields) const override;

    bool selected = false;  // the finger that pressed it is still down
    double start_x;
    // After a press the knob stays put for a few frames before it follows the finger.
    engine::Timer hold_timer{*this, 0, {}};

    static constexpr double kRest = 200;
    static constexpr int kHoldFrames = 4;
};

// `SELECTOR_LINE`: the scale selector's track. A press on it away from the knob sends the knob
// to the nearest third of the track and snaps it there.
class SelectorTrack final : public Obj {
public:
    explicit SelectorTrack(App& app);
    void on_create() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
};

// The name written under stop 0, 1 or 2 (left to right) of a track drawn with picture frame
// `track_frame`.
std::string_view selector_stop_name(int stop, int track_frame);

}  // namespace quillo::shell
