// The keyboard's way through a screen: Tab and Shift+Tab move the focus through the focusable
// nodes of the shown description, in reading order and round again; Enter, Space and the arrows
// go first to the instance that described the focused node (Instance::on_focus_key), and when
// it does not take them: Enter or Space is a tap at the node's centre, Up and Down move between
// the rows of a list, Left and Right (and Up and Down) move a slider one stop by a tap on that
// stop. Every tap goes into the frame's input as a finger's press, and its release follows in
// the next frame, so it meets every rule a finger meets.
//
// The focus stays where the user is:
// - it follows its node when the description changes: the same instance's node of that role and
//   name, else the same instance's node in the same place among its nodes (a button whose
//   caption changed), else, on the same screen, a node of that role and name that another
//   instance describes now;
// - a list or a pop-up that takes the screen takes the focus to the first thing it holds, and
//   gives it back to the node that had it when it goes (lists and pop-ups inside one another
//   give it back one by one);
// - a new screen, and a page the view slides to, start at their first focusable node once the
//   view has stood still for a while, when the focus was somewhere before;
// - a node that is simply gone from a still screen takes the focus with it.
// It draws its ring as an ordinary draw operation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/semantics.h"

namespace quillo::engine {

class Engine;
struct NodeSource;
struct View;

class KeyboardFocus {
public:
    // Takes the platform's keyboard moves and hands them to the instances or turns them into
    // touches appended to `input` (view coordinates), after a release still owed from the frame
    // before. `sources` says where each node of `shown` came from.
    void take_input(Engine& engine, const platform::Semantics& shown, const std::vector<NodeSource>& sources,
                    std::vector<platform::InputEvent>& input);
    // Finds the focused node again in a newly gathered description and marks it there.
    void follow(const Engine& engine, platform::Semantics& next, const std::vector<NodeSource>& sources);
    // The ring around the focused node; `view` places view coordinates in the room.
    void draw(platform::Canvas& canvas, const platform::Semantics& semantics, const View& view) const;
    // Whether the last take_input() had keyboard moves, and whether a tap's release is still owed
    // to the next frame.
    bool took_keys() const { return !keys_.empty(); }
    bool release_owed() const { return release_owed_; }

    // Frames the view must stand still before a new screen or page counts as arrived (a slide
    // moves the view every other frame).
    static constexpr int kSettleFrames = 12;

private:
    // A node as the focus knows it between descriptions.
    struct Place {
        std::uint64_t owner = 0;
        int node = -1;
        platform::Role role = platform::Role::button;
        std::string name;
    };
    void move_to(const platform::Semantics& shown, const std::vector<NodeSource>& sources, int index);
    void step(const platform::Semantics& shown, const std::vector<NodeSource>& sources, int direction);
    void step_list(const platform::Semantics& shown, const std::vector<NodeSource>& sources, int direction);
    void tap(double x, double y, std::vector<platform::InputEvent>& input);
    // Where `place` is in `next`, or -1; `same_screen` allows another instance's node.
    static int find(const Place& place, const Engine& engine, const platform::Semantics& next,
                    const std::vector<NodeSource>& sources, bool same_screen);

    std::vector<platform::FocusInput> keys_;
    int index_ = -1;
    Place place_;
    std::int64_t screen_ = -1;      // the screen the focus was last found on
    std::vector<Place> returns_;     // where the focus goes back to as lists and pop-ups close
    bool seeking_ = false;           // waiting for a new screen or page to stand still
    double view_x_ = 0, view_y_ = 0;  // the view at the last description
    int still_frames_ = 0;           // descriptions since the view last moved
    bool release_owed_ = false;
    double release_x_ = 0, release_y_ = 0;
};

}  // namespace quillo::engine
