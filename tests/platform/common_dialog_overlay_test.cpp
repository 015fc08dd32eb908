// The window's dialogs: which answer each way of closing gives, typed text, queued dialogs, and
// texts too long for the screen (laid out once, scrolled in a box that keeps its buttons in view).
#include <gtest/gtest.h>

#include "platform/canvas.h"

#include "platform/common/dialog_overlay.h"

#include <variant>

namespace quillo::platform::common {
namespace {

using Kind = platform::DialogKind;
using Key = DialogOverlay::Key;

class DialogOverlayTest : public ::testing::Test {
protected:
    platform::FixedTextMetrics metrics;
    DialogOverlay overlay{metrics};

    // Presses and releases the middle of button i of the open dialog.
    void tap_button(std::size_t i) {
        const auto lay = overlay.layout();
        ASSERT_LT(i, lay.buttons.size()) << "the dialog has " << lay.buttons.size() << " buttons";
        const auto& b = lay.buttons[i];
        overlay.press((b.l + b.r) / 2, (b.t + b.b) / 2);
        overlay.release((b.l + b.r) / 2, (b.t + b.b) / 2);
    }
    // A dialog's answer with the handle it came under.
    struct Answered : platform::DialogAnswer {
        platform::Handle handle;
    };
    std::vector<Answered> answers() {
        std::vector<platform::Answer> out;
        overlay.take_answers(out);
        std::vector<Answered> got;
        for (const auto& a : out) {
            const auto* d = std::get_if<platform::DialogAnswer>(&a.body);
            EXPECT_NE(d, nullptr) << "a dialog's answer is a dialog answer";
            if (d) got.push_back({*d, a.handle});
        }
        return got;
    }
};

// The last three fields are the expected answer. A refused dialog gives an empty text and 0,
// whatever had been entered.
struct ClosingCase {
    const char* name;
    Kind kind;
    std::string initial;
    enum Action { button0, button1, enter, escape, back } action;
    bool ok;
    std::string text;
    double number;
};

TEST_F(DialogOverlayTest, EachWayOfClosingGivesItsAnswer) {
    const ClosingCase cases[] = {
        {"message OK", Kind::message, "", ClosingCase::button0, true, "", 0},
        {"message Enter", Kind::message, "", ClosingCase::enter, true, "", 0},
        {"message Escape", Kind::message, "", ClosingCase::escape, false, "", 0},
        {"message back", Kind::message, "", ClosingCase::back, false, "", 0},
        {"question No", Kind::question, "", ClosingCase::button0, false, "", 0},
        {"question Yes", Kind::question, "", ClosingCase::button1, true, "", 0},
        {"question Escape", Kind::question, "", ClosingCase::escape, false, "", 0},
        {"text OK", Kind::text, "Ann", ClosingCase::button1, true, "Ann", 0},
        {"text Enter", Kind::text, "Ann", ClosingCase::enter, true, "Ann", 0},
        {"text Cancel", Kind::text, "Ann", ClosingCase::button0, false, "", 0},
        {"text Escape", Kind::text, "Ann", ClosingCase::escape, false, "", 0},
        {"number OK", Kind::number, "2.5", ClosingCase::button1, true, "2.5", 2.5},
        {"number comma", Kind::number, "3,25", ClosingCase::enter, true, "3,25", 3.25},
        {"number back", Kind::number, "7", ClosingCase::back, false, "", 0},
    };
    platform::Handle handle = 100;
    for (const ClosingCase& c : cases) {
        SCOPED_TRACE(c.name);
        overlay.open(++handle, c.kind, "Prompt", c.initial);
        switch (c.action) {
            case ClosingCase::button0: tap_button(0); break;
            case ClosingCase::button1: tap_button(1); break;
            case ClosingCase::enter: overlay.key(Key::enter); break;
            case ClosingCase::escape: overlay.key(Key::escape); break;
            case ClosingCase::back: overlay.key(Key::back); break;
        }
        const auto got = answers();
        ASSERT_EQ(got.size(), 1u) << "expected one answer";
        EXPECT_EQ(got[0].handle, handle);
        EXPECT_EQ(got[0].ok, c.ok);
        EXPECT_EQ(got[0].text, c.text);
        EXPECT_DOUBLE_EQ(got[0].number, c.number);
        EXPECT_FALSE(overlay.active()) << "the dialog should have closed";
    }
}

// Tab and Shift+Tab go round the entry and the buttons without leaving the dialog; Enter and
// Space press the focused button (Enter on the entry confirms it, Space there presses nothing).
TEST_F(DialogOverlayTest, TheKeyboardGoesRoundTheDialogAndPressesTheFocusedButton) {
    struct Case {
        const char* name;
        Kind kind;
        std::vector<Key> keys;
        int focused;  // before the last key
        bool answered, ok;
    };
    const Case cases[] = {
        {"question opens on Yes", Kind::question, {Key::enter}, 1, true, true},
        {"question Tab to No", Kind::question, {Key::next, Key::enter}, 0, true, false},
        {"question round again", Kind::question, {Key::next, Key::next, Key::press}, 1, true, true},
        {"question Shift+Tab", Kind::question, {Key::previous, Key::press}, 0, true, false},
        {"message keeps OK", Kind::message, {Key::next, Key::press}, 0, true, true},
        {"text opens on its entry", Kind::text, {Key::press}, -1, false, false},
        {"text Tab to Cancel", Kind::text, {Key::next, Key::enter}, 0, true, false},
        {"text Tab to OK", Kind::text, {Key::next, Key::next, Key::press}, 1, true, true},
        {"text round to the entry", Kind::text, {Key::next, Key::next, Key::next, Key::enter}, -1, true, true},
        {"text Shift+Tab to OK", Kind::text, {Key::previous, Key::press}, 1, true, true},
    };
    platform::Handle handle = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        overlay.open(++handle, c.kind, "Prompt", "Ann");
        for (std::size_t i = 0; i + 1 < c.keys.size(); ++i) overlay.key(c.keys[i]);
        EXPECT_EQ(overlay.focused_button(), c.focused);
        overlay.key(c.keys.back());
        const auto got = answers();
        ASSERT_EQ(got.size(), c.answered ? 1u : 0u);
        if (c.answered) {
            EXPECT_EQ(got[0].ok, c.ok);
        }
        overlay.key(Key::escape);
        answers();
    }
}

TEST_F(DialogOverlayTest, TheFocusRingShowsOnceTheKeyboardMovedAndANewDialogStartsAfresh) {
    const auto ring_ops = [&] {
        platform::Canvas canvas(metrics);
        overlay.draw(canvas, 0, 0, 0);
        int n = 0;
        for (const auto& op : canvas.ops()) n += op.kind == platform::DrawOp::Kind::rect && op.outline ? 1 : 0;
        return n;
    };
    overlay.open(1, Kind::question, "First?");
    overlay.open(2, Kind::question, "Second?");
    EXPECT_EQ(ring_ops(), 0) << "no ring for a finger";
    overlay.key(Key::next);
    EXPECT_EQ(ring_ops(), 3) << "three pixels wide";
    overlay.key(Key::enter);  // No
    EXPECT_EQ(overlay.focused_button(), 1) << "the next dialog opens on its own Yes";
    EXPECT_EQ(ring_ops(), 0);
}

TEST_F(DialogOverlayTest, TypingAndBackspaceEditTheEntry) {
    // The entry goes from "Zoë" to "Zo", then to "Zoex" because the tab and the line end are
    // dropped, to "Zoe" after the second backspace, and to "Zoe K". A typed line end does not
    // confirm; only the Enter key does.
    overlay.open(1, Kind::text, "Name?", "Zoë");
    overlay.key(Key::backspace);  // removes the whole two-byte ë
    overlay.type("e\tx\n");
    overlay.key(Key::backspace);
    overlay.type(" K");
    overlay.key(Key::enter);
    const auto got = answers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "Zoe K");
}

TEST_F(DialogOverlayTest, NumberEntryKeepsOnlyNumberCharactersAndRefusesNonNumbers) {
    overlay.open(5, Kind::number, "Weight?", "");
    overlay.type("1a2.b3.4");  // letters dropped: "12.3.4" is still no number
    EXPECT_EQ(overlay.entry(), "12.3.4");
    // Both ways of confirming are tried on "12.3.4", and the dialog must stay open with its entry
    // kept for correcting.
    overlay.key(Key::enter);
    tap_button(1);
    EXPECT_TRUE(answers().empty()) << "an invalid number must not confirm";
    EXPECT_TRUE(overlay.active());
    // Two backspaces lead from "12.3.4" over "12.3." to "12.3", which can be confirmed.
    overlay.key(Key::backspace);
    overlay.key(Key::backspace);
    overlay.key(Key::enter);
    const auto got = answers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].ok);
    EXPECT_DOUBLE_EQ(got[0].number, 12.3);
}

TEST_F(DialogOverlayTest, PressesThatDoNotCompleteOnAButtonAnswerNothing) {
    overlay.open(9, Kind::question, "Sure?");
    // One layout serves the whole test because none of these presses closes or changes the dialog.
    const auto lay = overlay.layout();
    const auto& yes = lay.buttons[1];
    // A button answers only when the press and the release are both on it, so a finger can still
    // slide off to change its mind.
    overlay.press((yes.l + yes.r) / 2, (yes.t + yes.b) / 2);
    overlay.release(lay.panel.l - 5, lay.panel.t - 5);  // slid off before letting go
    overlay.press(5, 5);                                 // outside the panel
    overlay.release(5, 5);
    overlay.press((lay.panel.l + lay.panel.r) / 2, lay.text_y + 2);  // on the text
    overlay.release((lay.panel.l + lay.panel.r) / 2, lay.text_y + 2);
    EXPECT_TRUE(answers().empty());
    EXPECT_TRUE(overlay.active());
}

TEST_F(DialogOverlayTest, DialogsAskedTogetherAreShownAndAnsweredInTurn) {
    overlay.open(1, Kind::message, "First");
    overlay.open(2, Kind::question, "Second");
    // The number of buttons tells which dialog is open: one for a message, two for a question.
    EXPECT_EQ(overlay.layout().buttons.size(), 1u) << "the first (a message) is shown first";
    overlay.key(Key::enter);
    EXPECT_EQ(overlay.layout().buttons.size(), 2u) << "then the question";
    // Index 1 exists only now that the message is closed and the question has taken its place.
    tap_button(1);
    // Nothing was taken between the two dialogs, so both answers have gathered, in the order of
    // asking.
    const auto got = answers();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].handle, 1);
    EXPECT_EQ(got[1].handle, 2);
    EXPECT_TRUE(got[1].ok);
    EXPECT_TRUE(answers().empty()) << "answers are handed over once";
}

TEST_F(DialogOverlayTest, ADialogTakenBackIsAnsweredAsClosedWhereverItWaits) {
    overlay.open(1, Kind::message, "First");
    overlay.open(2, Kind::question, "Second");
    overlay.open(3, Kind::text, "Third", "typed");
    overlay.close(2);  // waiting its turn
    overlay.close(7);  // no such dialog
    auto got = answers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].handle, 2);
    EXPECT_FALSE(got[0].ok);
    EXPECT_EQ(overlay.text(), "First") << "the one shown stays";
    overlay.close(1);  // shown: the next one comes
    got = answers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].handle, 1);
    EXPECT_FALSE(got[0].ok);
    EXPECT_EQ(overlay.text(), "Third");
    EXPECT_TRUE(overlay.wants_text());
    overlay.close(3);
    got = answers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].text.empty()) << "a closed entry hands over no text";
    EXPECT_FALSE(overlay.active());
}

TEST_F(DialogOverlayTest, InputWithoutADialogIsIgnored) {
    overlay.key(Key::enter);
    overlay.type("x");
    // A point near the middle of a 640 by 1137 view, where an open dialog would be expected.
    overlay.press(320, 600);
    overlay.release(320, 600);
    EXPECT_TRUE(answers().empty());
    EXPECT_FALSE(overlay.wants_text());
}

// Counts the measuring, to show when a text is laid out.
class CountingMetrics final : public platform::TextMetrics {
public:
    // Only widths are counted, since wrapping a text means measuring its lines. The counter is
    // mutable because the interface makes this method const.
    double line_width(platform::Font font, std::string_view line) const override {
        ++calls;
        return fixed.line_width(font, line);
    }
    double line_height(platform::Font font) const override { return fixed.line_height(font); }
    platform::FixedTextMetrics fixed;
    mutable long calls = 0;
};

// The "#" breaks a line, so n numbered lines give n + 1 laid-out lines, the last one empty.
std::string numbered_lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "Line " + std::to_string(i) + "#";
    return text;
}

TEST_F(DialogOverlayTest, ALongTextScrollsInABoxThatKeepsItsButtonsOnScreen) {
    // The number dialog also has to fit an entry field and a second button. Its initial "5" is a
    // valid number, so confirming can succeed.
    for (const Kind kind : {Kind::message, Kind::number}) {
        SCOPED_TRACE(kind == Kind::message ? "message" : "number entry");
        overlay.open(1, kind, numbered_lines(2000), "5");
        const auto lay = overlay.layout();
        EXPECT_GE(lay.panel.t, 0);
        EXPECT_LE(lay.panel.b, 1137);
        for (const auto& b : lay.buttons) {
            EXPECT_GE(b.t, lay.panel.t);
            EXPECT_LE(b.b, lay.panel.b);
        }
        EXPECT_EQ(lay.total_lines, 2001u);  // the last "#" ends an empty line
        EXPECT_GT(lay.shown_lines, 10u);
        EXPECT_LT(lay.shown_lines, lay.total_lines);
        // The text's box ends above the buttons, so scrolled lines cannot run over them.
        EXPECT_LE(lay.text.b, lay.buttons[0].t);
        // The confirming button's index depends on the kind, 0 for the message and 1 for the
        // number, so it is taken from the layout.
        tap_button(static_cast<std::size_t>(lay.confirm_button));
        const auto got = answers();
        ASSERT_EQ(got.size(), 1u) << "the confirming button is in reach";
        EXPECT_TRUE(got[0].ok);
    }
}

TEST_F(DialogOverlayTest, DraggingAndTheWheelScrollTheTextWithinItsEnds) {
    overlay.open(1, Kind::message, numbered_lines(100));
    auto lay = overlay.layout();
    // The drag has to start inside the text's box, so the point lies 200 below its top.
    const double x = (lay.text.l + lay.text.r) / 2, y = lay.text.t + 200;
    overlay.press(x, y);
    overlay.move(x, y - 10 * lay.line_h);  // the text follows the finger up: later lines show
    EXPECT_EQ(overlay.layout().first_line, 10u);
    overlay.move(x, y - 1000 * lay.line_h);
    // There are 101 lines, so the greatest first line is 101 less the number shown.
    EXPECT_EQ(overlay.layout().first_line, lay.total_lines - lay.shown_lines) << "stops at the last line";
    overlay.release(x, y - 1000 * lay.line_h);
    EXPECT_TRUE(answers().empty()) << "a drag answers nothing";
    // The wheel counts in lines, and a negative count goes towards the start.
    overlay.scroll(-3);
    EXPECT_EQ(overlay.layout().first_line, lay.total_lines - lay.shown_lines - 3);
    overlay.scroll(-1000);
    EXPECT_EQ(overlay.layout().first_line, 0u) << "stops at the first line";
    overlay.move(x, y + 500);  // no finger down: nothing moves
    EXPECT_EQ(overlay.layout().first_line, 0u);

    // Closes the long dialog first; otherwise the short one would wait its turn behind it and the
    // layout would still be the old one.
    overlay.key(Key::enter);
    overlay.open(2, Kind::message, "Short");
    lay = overlay.layout();
    EXPECT_EQ(lay.shown_lines, lay.total_lines) << "a short text shows whole";
    overlay.press(x, lay.text.t + 2);
    // A drag of about 300 pixels would pass several lines if there were anything to scroll.
    overlay.move(x, lay.text.t - 300);
    EXPECT_EQ(overlay.layout().first_line, 0u);
}

TEST(DialogOverlayLayoutTest, TheTextIsLaidOutOnceNotEveryFrame) {
    // This test needs its own overlay, because the fixture's measures with metrics that do not
    // count.
    CountingMetrics metrics;
    DialogOverlay overlay(metrics);
    overlay.open(1, Kind::message, numbered_lines(3000));
    // The text is laid out when the dialog opens, so the measuring is already done before the
    // first draw.
    const long after_open = metrics.calls;
    EXPECT_GT(after_open, 0);
    platform::Canvas canvas(metrics);
    for (int frame = 0; frame < 10; ++frame) {
        // The same size is set again in each turn, as a frame loop may do, and must not start a
        // new layout.
        overlay.set_view_size(640, 1137);
        canvas.clear();
        overlay.draw(canvas, 0, 0, frame);
        overlay.press(5, 5);
        overlay.release(5, 5);
    }
    EXPECT_EQ(metrics.calls, after_open) << "drawing and pressing measure nothing again";
    overlay.set_view_size(400, 1137);
    EXPECT_GT(metrics.calls, after_open) << "a new width lays the text out again";
    // Counts the text operations, button label included. With over 3000 lines in the text, a count
    // under 60 shows that the rest were skipped.
    int drawn = 0;
    canvas.clear();
    overlay.draw(canvas, 0, 0, 0);
    for (const auto& op : canvas.ops()) drawn += op.kind == platform::DrawOp::Kind::text;
    EXPECT_LT(drawn, 60) << "only the lines in view are drawn";
}

TEST_F(DialogOverlayTest, OneHugeWordWrapsAndAHugeTextIsCut) {
    // One blank-less word of two-byte letters, placed so the cut falls inside a letter.
    std::string word = "x";
    while (word.size() < 3 * DialogOverlay::kMaxTextBytes) word += "\u00e9";
    // The word is at least three times as long as the limit, so it has to be cut, and without
    // blanks it can only wrap between letters.
    overlay.open(1, Kind::message, word);
    const auto lay = overlay.layout();
    const double inner = lay.text.r - lay.text.l;
    EXPECT_GT(lay.total_lines, 100u);
    EXPECT_LT(lay.total_lines, 2000u) << "cut at kMaxTextBytes";
    // Far more lines than there are; the scroll stops at the end, which brings the cut into view.
    overlay.scroll(1 << 20);
    platform::Canvas canvas(metrics);
    overlay.draw(canvas, 0, 0, 0);
    // Operations come in drawing order, so after the loop this holds the lowest line of the text.
    // The button's "OK" is left out.
    std::string last;
    for (const auto& op : canvas.ops())
        if (op.kind == platform::DrawOp::Kind::text && op.text != "OK") {
            EXPECT_LE(metrics.line_width(platform::Font::normal, op.text), inner) << op.text;
            last = op.text;
        }
    // Five bytes are one two-byte letter and three dots. With a shorter line the subtraction below
    // would wrap round, so the check is fatal.
    ASSERT_GE(last.size(), 5u);
    EXPECT_EQ(last.substr(last.size() - 5), "\u00e9...") << "the cut is shown, after a whole letter";
}

// The text must be a number from end to end: "12 " fails for its trailing blank, "0x10" for its
// hex form, and "1e999" because it overflows a double. "2,5" passes with the comma as its decimal
// sign. The value is compared only on success, so what a refused text leaves in v is not fixed
// here.
TEST(ParseEntryNumber, AcceptsWholeNumbersOnly) {
    struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"0", true, 0},     {"-4.5", true, -4.5}, {"1e3", true, 1000}, {"2,5", true, 2.5},
                 {"", false, 0},     {"-", false, 0},      {".", false, 0},     {"1.2.3", false, 0},
                 {"12 ", false, 0},  {"0x10", false, 0},   {"1e999", false, 0}, {"inf", false, 0}};
    for (const auto& c : cases) {
        double v = -1;
        EXPECT_EQ(parse_entry_number(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
        }
    }
}

}  // namespace
}  // namespace quillo::platform::common
