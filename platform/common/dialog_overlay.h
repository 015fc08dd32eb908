// The dialogs a backend draws over the app (message, yes/no question, text entry, number entry),
// shown as a modal panel and answered asynchronously while frames go on. Plain
// logic with no outside library in it: the backend feeds it presses, keys and typed text in view
// coordinates, and takes the answers as platform::DialogAnswer under the dialog's handle:
//   message   ok = true when acknowledged (OK, Enter), false when closed (Escape, back)
//   question  ok = true for Yes, false for No, Escape or back
//   text      ok = true with `text` when confirmed; false with empty text when cancelled
//   number    ok = true with `number` (and its `text`) when confirmed; false when cancelled
// Dialogs asked while one is open wait their turn, first asked first shown. A dialog's text is
// laid out once, when it opens (and again only when the view's width changes); a text taller
// than the screen allows scrolls inside a box that keeps the buttons on screen, and a text over
// kMaxTextBytes is cut there.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/view.h"

namespace quillo::platform::common {

class DialogOverlay {
public:
    static constexpr std::size_t kMaxTextBytes = 32 * 1024;

    explicit DialogOverlay(const platform::TextMetrics& metrics, double view_w = kViewWidth, double view_h = kViewHeight);

    void open(platform::Handle handle, platform::DialogKind kind, std::string text, std::string initial = {});
    // Takes back a dialog the backend itself opened, shown or waiting its turn: it is answered as
    // closed (ok = false). Nothing happens for a handle no dialog has.
    void close(platform::Handle handle);
    bool active() const { return !queue_.empty(); }
    // Whether the open dialog takes typed text (the window turns text input on for it).
    bool wants_text() const;
    void set_view_size(double w, double h);

    // enter: the focused button, or OK from the entry; next and previous (Tab, Shift+Tab): the
    // focus round the entry and the buttons, within the dialog; press (Space): the focused
    // button, nothing on the entry.
    enum class Key { enter, escape, back, backspace, next, previous, press };
    // Input while active(); the calls do nothing otherwise.
    void press(double x, double y);
    void move(double x, double y);  // with the finger down: drags the text when it scrolls
    void release(double x, double y);
    void scroll(int lines);         // a wheel: positive shows later lines
    void key(Key k);
    void type(std::string_view utf8);  // typed or pasted text; numbers keep only what a number holds
    // The keyboard's focus in the open dialog: a button's index, or -1 for the entry. A dialog
    // opens with it on its entry, or else on its confirming button; the ring shows once Tab
    // moved it, or where focus_button() asks for it (a page's element that a keyboard focused).
    int focused_button() const { return focused_button_; }
    void focus_button(int button, bool ring = true);

    // The answers given since the last call, in the order they were given.
    void take_answers(std::vector<platform::Answer>& out);

    // The open dialog, in view coordinates shifted by (ox, oy) (the view's place in the room).
    void draw(platform::Canvas& canvas, double ox, double oy, std::int64_t frame) const;

    // Where the parts of the open dialog stand (view coordinates); empty boxes when absent.
    struct Box {
        double l = 0, t = 0, r = 0, b = 0;
        bool contains(double x, double y) const { return x >= l && x < r && y >= t && y < b; }
        bool empty() const { return r <= l || b <= t; }
    };
    struct Layout {
        Box panel, entry;
        Box text;                     // where the shown lines stand
        std::vector<Box> buttons;     // left to right
        std::vector<std::string> labels;
        int confirm_button = -1;      // the button that answers ok = true
        double text_y = 0;
        double line_h = 0;
        std::size_t first_line = 0, shown_lines = 0, total_lines = 0;  // shown < total: it scrolls
    };
    Layout layout() const;
    const std::string& entry() const;  // the open dialog's typed text
    const std::string& text() const;   // the open dialog's text, as it was asked

private:
    struct Dialog {
        platform::Handle handle;
        platform::DialogKind kind;
        std::string text, entry;
        std::vector<std::string> lines;  // the text laid out for the box's width
        std::size_t first_line = 0;      // the first line shown
    };
    void lay_out(Dialog& d) const;
    void scroll_to(double first_line);
    void answer(bool ok);
    void press_button(int button);
    void start_focus();
    bool entry_valid() const;

    const platform::TextMetrics& metrics_;
    double view_w_, view_h_;
    std::deque<Dialog> queue_;
    std::vector<platform::Answer> answers_;
    int pressed_button_ = -1;
    int focused_button_ = -1;
    bool focus_shown_ = false;
    bool dragging_ = false;  // the press began on a text that scrolls
    double drag_y_ = 0;
    std::size_t drag_first_line_ = 0;
};

// The number a number entry holds: strict, the whole text ("", "-", "1.2.3" are not numbers;
// a comma counts as the decimal point). False when it is none.
bool parse_entry_number(std::string_view text, double& out);

}  // namespace quillo::platform::common
