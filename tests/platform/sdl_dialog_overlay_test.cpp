// The window's dialogs: which answer each way of closing gives, typed text, queued dialogs.
#include <gtest/gtest.h>

#include "platform/sdl/dialog_overlay.h"

namespace quillo::platform::sdl {
namespace {

using Kind = platform::DialogKind;
using Key = DialogOverlay::Key;

// Every test starts with its own overlay and no open dialog. The tests drive it through the calls
// a window would make (open, key, type, press, release) and then read the answers it has
// collected. The metrics are declared before the overlay because members are built in order and
// the overlay is constructed from them.
class DialogOverlayTest : public ::testing::Test {
protected:
    platform::FixedTextMetrics metrics;
    DialogOverlay overlay{metrics};

    // Presses and releases the middle of button i of the open dialog.
    void tap_button(std::size_t i) {
        // The layout is asked for at each tap because it belongs to the dialog now in front: a
        // message has one button, a question has two.
        const auto lay = overlay.layout();
        // A failed ASSERT leaves only this helper, not the calling test, so the test goes on with
        // nothing pressed and fails again at its own checks.
        ASSERT_LT(i, lay.buttons.size()) << "the dialog has " << lay.buttons.size() << " buttons";
        const auto& b = lay.buttons[i];
        overlay.press((b.l + b.r) / 2, (b.t + b.b) / 2);
        overlay.release((b.l + b.r) / 2, (b.t + b.b) / 2);
    }
    // Collects into a fresh vector and empties the overlay's list, so a second call returns only
    // what was answered since the first.
    std::vector<platform::AsyncResult> answers() {
        std::vector<platform::AsyncResult> out;
        overlay.take_answers(out);
        return out;
    }
};

// One row of the closing table: the dialog to open, how it is closed, and the ok, text and number
// its answer must carry.
struct Case {
    const char* name;
    Kind kind;
    std::string initial;
    // The buttons count from 0 in layout order. Button 0 is the OK of a message but the No or
    // Cancel of a two-button dialog, where button 1 confirms.
    enum Action { button0, button1, enter, escape, back } action;
    bool ok;
    std::string text;
    double number;
};

TEST_F(DialogOverlayTest, EachWayOfClosingGivesItsAnswer) {
    // A confirmed entry comes back as typed, so "3,25" stays the text while the number is 3.25. A
    // refused one loses its entry: Escape on "Ann" gives empty text and the number 0.
    const Case cases[] = {
        {"message OK", Kind::message, "", Case::button0, true, "", 0},
        {"message Enter", Kind::message, "", Case::enter, true, "", 0},
        {"message Escape", Kind::message, "", Case::escape, false, "", 0},
        {"message back", Kind::message, "", Case::back, false, "", 0},
        {"question No", Kind::question, "", Case::button0, false, "", 0},
        {"question Yes", Kind::question, "", Case::button1, true, "", 0},
        {"question Escape", Kind::question, "", Case::escape, false, "", 0},
        {"text OK", Kind::text, "Ann", Case::button1, true, "Ann", 0},
        {"text Enter", Kind::text, "Ann", Case::enter, true, "Ann", 0},
        {"text Cancel", Kind::text, "Ann", Case::button0, false, "", 0},
        {"text Escape", Kind::text, "Ann", Case::escape, false, "", 0},
        {"number OK", Kind::number, "2.5", Case::button1, true, "2.5", 2.5},
        {"number comma", Kind::number, "3,25", Case::enter, true, "3,25", 3.25},
        {"number back", Kind::number, "7", Case::back, false, "", 0},
    };
    platform::Handle handle = 100;
    // One overlay serves all the cases, so a dialog left open by one would stay in front of the
    // next. Each case gets its own handle, 101 for the first, which shows that the answer belongs
    // to the dialog just opened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        overlay.open(++handle, c.kind, "Prompt", c.initial);
        switch (c.action) {
            case Case::button0: tap_button(0); break;
            case Case::button1: tap_button(1); break;
            case Case::enter: overlay.key(Key::enter); break;
            case Case::escape: overlay.key(Key::escape); break;
            case Case::back: overlay.key(Key::back); break;
        }
        const auto got = answers();
        // This must stop the test, since the lines below read got[0].
        ASSERT_EQ(got.size(), 1u) << "expected one answer";
        EXPECT_EQ(got[0].kind, platform::AsyncResult::Kind::dialog);
        EXPECT_EQ(got[0].handle, handle);
        EXPECT_EQ(got[0].ok, c.ok);
        EXPECT_EQ(got[0].text, c.text);
        EXPECT_DOUBLE_EQ(got[0].number, c.number);
        EXPECT_FALSE(overlay.active()) << "the dialog should have closed";
    }
}

TEST_F(DialogOverlayTest, TypingAndBackspaceEditTheEntry) {
    overlay.open(1, Kind::text, "Name?", "Zoë");
    overlay.key(Key::backspace);  // removes the whole two-byte ë
    // The tab and the newline are dropped, so the entry goes from "Zo" to "Zoex". The backspace
    // then leaves "Zoe", and " K" shows that a space is kept.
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
    overlay.key(Key::enter);
    // Enter and the confirming button are both tried, as each must refuse the entry and leave the
    // dialog open to be corrected.
    tap_button(1);
    EXPECT_TRUE(answers().empty()) << "an invalid number must not confirm";
    EXPECT_TRUE(overlay.active());
    // Two backspaces turn "12.3.4" into "12.3", which is a number, so the same dialog can now be
    // confirmed.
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
    // The layout is taken once and reused, which works because none of these presses closes or
    // changes the dialog.
    const auto lay = overlay.layout();
    const auto& yes = lay.buttons[1];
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
    // The number of buttons tells which dialog is in front: one for the message, two for the
    // question.
    EXPECT_EQ(overlay.layout().buttons.size(), 1u) << "the first (a message) is shown first";
    overlay.key(Key::enter);
    EXPECT_EQ(overlay.layout().buttons.size(), 2u) << "then the question";
    tap_button(1);
    // Nothing was collected in between, so both answers wait in the overlay and come out in the
    // order the dialogs were asked.
    const auto got = answers();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].handle, 1);
    EXPECT_EQ(got[1].handle, 2);
    EXPECT_TRUE(got[1].ok);
    EXPECT_TRUE(answers().empty()) << "answers are handed over once";
}

// Input with nothing open must neither produce an answer nor be kept for later, and the overlay
// must not ask for text entry.
TEST_F(DialogOverlayTest, InputWithoutADialogIsIgnored) {
    overlay.key(Key::enter);
    overlay.type("x");
    overlay.press(320, 600);
    overlay.release(320, 600);
    EXPECT_TRUE(answers().empty());
    EXPECT_FALSE(overlay.wants_text());
}

TEST(ParseEntryNumber, AcceptsWholeNumbersOnly) {
    // A comma counts as the decimal point. The refused rows include forms that C's strtod would
    // accept in whole or in part: "0x10" as hexadecimal, "inf" as infinity, and "12 " up to its
    // trailing space. "1e999" is refused because it is too large for a double.
    struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"0", true, 0},     {"-4.5", true, -4.5}, {"1e3", true, 1000}, {"2,5", true, 2.5},
                 {"", false, 0},     {"-", false, 0},      {".", false, 0},     {"1.2.3", false, 0},
                 {"12 ", false, 0},  {"0x10", false, 0},   {"1e999", false, 0}, {"inf", false, 0}};
    for (const auto& c : cases) {
        // The value is compared only for accepted text, so the table's 0 for a refused entry says
        // nothing about what v then holds.
        double v = -1;
        EXPECT_EQ(parse_entry_number(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
        }
    }
}

}  // namespace
}  // namespace quillo::platform::sdl
