// What a screen reader and a keyboard see of a screen: one node per touchable object (or part
// of one) and per text a sighted user reads, with its role, name, state and box in view
// coordinates, in reading order, which node holds the keyboard focus, and the latest thing
// said unasked (an announcement). The engine hands a new description to the platform only when
// it changed; the platform hands back the keyboard's moves as FocusInput.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillo::platform {

// heading, text: what is only read (a title, a paragraph); readout: a reading that goes on
// changing (a weight); status: a result or a state (the converter's result, a countdown);
// combo_box: a field that opens a list to pick its value from.
enum class Role : std::uint8_t {
    button, check_box, text_field, list, list_item, slider, dialog, readout, heading, text, status, combo_box
};

// The role's name as the runner and the page spell it ("button", "check box", ...).
std::string_view role_name(Role role);

struct SemanticNode {
    Role role = Role::button;
    std::string name;     // its caption, or the text it shows (texts and headings: the text itself)
    std::string value;    // a field's value, a slider's stop, a readout's text
    int checked = -1;     // check boxes: 0 or 1; -1 for every other role
    bool disabled = false;
    bool modal = false;   // dialogs that hold the screen while open
    int level = 0, levels = 0;  // a slider's stop, counted from 0, and how many stops it has; a heading's level
    int expanded = -1;          // combo boxes: 1 while their list is open, else 0; -1 for every other role
    bool selected = false;      // list items: the row that holds the current value
    bool countdown = false;     // a status counting down: announced when it starts and when it ends
    double step = 0;            // a slider: how far apart its stops are, in pixels
    bool arrows = false;        // takes the arrow keys as a list's rows and a slider do
    double left = 0, top = 0, right = 0, bottom = 0;  // view coordinates

    double centre_x() const { return (left + right) / 2; }
    double centre_y() const { return (top + bottom) / 2; }
    // Whether the keyboard can land on it: containers and readouts only hold or show.
    bool focusable() const {
        return role != Role::dialog && role != Role::list && !live() && role != Role::heading && role != Role::text;
    }
    // A value that changes by itself, told to the user unasked (see engine/announcer.h).
    bool live() const { return role == Role::readout || role == Role::status; }
    // Whether the arrow keys act on it (elsewhere they keep the platform's own meaning: a tilt).
    bool takes_arrows() const { return arrows || role == Role::list_item || role == Role::slider; }
    bool operator==(const SemanticNode&) const = default;
};

struct Semantics {
    std::vector<SemanticNode> nodes;
    int focused = -1;  // the node with the keyboard focus; -1 for none
    // The latest announcement, and how many were made: a new count is a new announcement,
    // even of the same words.
    std::string announcement;
    std::uint32_t announcements = 0;
    bool operator==(const Semantics&) const = default;
};

// A text as drawn ("#" breaks a line) as a screen reader should read it: the lines as
// sentences, a full stop put after a line that has no closing mark of its own, blank lines and
// blanks at the ends left out. Writes into `out`, reusing its memory.
void spoken_text(std::string_view drawn, std::string& out);
std::string spoken_text(std::string_view drawn);

// The keyboard's moves: Tab, Shift+Tab, Enter or Space, the arrows, and a focus given from
// outside (the page's own element for node `node` got the focus).
enum class FocusKey : std::uint8_t { next, previous, activate, up, down, left, right, focus_node };
struct FocusInput {
    FocusKey key = FocusKey::next;
    int node = -1;       // focus_node only
    bool shift = false;  // held with Shift: an arrow takes a bigger step
};

}  // namespace quillo::platform
