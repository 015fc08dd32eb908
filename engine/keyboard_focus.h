// The keyboard's way through a screen: Tab and Shift+Tab move the focus through the focusable
// nodes of the shown description, in reading order and round again; Enter or Space is a tap at
// the focused node's centre; Up and Down move between the rows of a list; Left and Right (and
// Up and Down) move a slider one stop by a tap on that stop. Every tap goes into the frame's
// input as a finger's press, and its release follows in the next frame, so it meets every rule
// a finger meets. The focus follows its node (by role and name) when the description changes
// and is dropped when the node is gone (or, when a list or a pop-up took the screen, goes on to
// the first thing it holds). It draws its ring as an ordinary draw operation.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/semantics.h"

namespace quillo::engine {

struct View;

class KeyboardFocus {
public:
    // Takes the platform's keyboard moves and turns activations into touches appended to `input`
    // (view coordinates), after a release still owed from the frame before.
    void take_input(platform::Platform& platform, const platform::Semantics& shown,
                    std::vector<platform::InputEvent>& input);
    // Finds the focused node again in a newly gathered description and marks it there.
    void follow(platform::Semantics& next);
    // The ring around the focused node; `view` places view coordinates in the room.
    void draw(platform::Canvas& canvas, const platform::Semantics& semantics, const View& view) const;
    // Whether the last take_input() had keyboard moves, and whether a tap's release is still owed
    // to the next frame.
    bool took_keys() const { return !keys_.empty(); }
    bool release_owed() const { return release_owed_; }

    static constexpr double kRingGap = 4;

private:
    void move_to(const platform::Semantics& shown, int index);
    void step(const platform::Semantics& shown, int direction);
    void step_list(const platform::Semantics& shown, int direction);
    void tap(const platform::SemanticNode& node, double x, double y, std::vector<platform::InputEvent>& input);

    std::vector<platform::FocusInput> keys_;
    int index_ = -1;
    platform::Role role_ = platform::Role::button;
    std::string name_;
    bool release_owed_ = false;
    double release_x_ = 0, release_y_ = 0;
};

}  // namespace quillo::engine
