// The screen's description (reading order, what is left out, pop-ups holding the screen, the
// hand-over only on a change) and the keyboard's way through it (Tab, activation as a finger's
// tap, arrows in lists and sliders, the focus following its node, the ring).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assembly/host.h"
#include "engine/engine.h"
#include "engine/semantics.h"
#include "platform/headless/headless_platform.h"

namespace quillo::engine {
namespace {

using platform::FocusInput;
using platform::FocusKey;
using platform::Role;

// A 110 x 110 control about its place that describes itself as told and notes its touches.
class Control final : public Instance {
public:
    Control(Engine& e, Role role, std::string label, std::vector<std::string>& log)
        : Instance(e, "control"), eng(e), role(role), label(std::move(label)), log(log) {
        set_sprite("spr_btn_settings");
    }
    Engine& eng;
    Role role;
    std::string label;
    std::vector<std::string>& log;
    bool modal = false, disabled = false;
    int level = 0, levels = 0;
    std::vector<std::string> rows;  // a list: its rows, 100 pixels each below its box's top
    bool takes_keys = false;        // takes the keyboard's actions itself, and notes them

    bool on_focus_key(const FocusInput& k, int node) override {
        if (!takes_keys) return false;
        log.push_back(label + ":key " + std::to_string(static_cast<int>(k.key)) + (k.shift ? " shift" : "") +
                      " on " + std::to_string(node));
        return true;
    }

    void on_press() override { log.push_back(label + ":press@" + std::to_string(engine_frame())); }
    void on_release() override { log.push_back(label + ":release@" + std::to_string(engine_frame())); }
    // Carries no label, because a global press is noted by each control on the screen: with two
    // controls one tap leaves two equal lines in the log. The coordinates are cut to whole numbers
    // to keep the text exact.
    void on_global_press() override { log.push_back("press " + std::to_string(int(touch_x())) + "," + std::to_string(int(touch_y()))); }
    void describe_semantics(SemanticList& out) const override {
        // The node's fields are set before any row is added, so the reference n is not used after
        // the list has grown. The step of 200 is how far from the centre a slider's next stop is
        // tapped.
        auto& n = out.add(role, label, bbox());
        n.modal = modal, n.disabled = disabled, n.level = level, n.levels = levels, n.step = 200;
        // Rows follow their list in the description. With y = 100 the first row spans 100 to 200
        // and the second 200 to 300.
        for (std::size_t i = 0; i < rows.size(); ++i)
            out.add(Role::list_item, rows[i], Box{x - 55, y + 100.0 * i, x + 55, y + 100.0 * (i + 1)});
    }

    std::int64_t engine_frame() const { return eng.frame_count(); }
    double touch_x() const { return eng.touch_x(); }
    double touch_y() const { return eng.touch_y(); }
};

struct SemanticsTest : ::testing::Test {
    platform::FixedTextMetrics metrics;
    platform::headless::HeadlessPlatform platform{std::filesystem::temp_directory_path().string(), metrics};
    assembly::Host host{platform};  // the app's own screens are not registered
    Engine& engine = host.engine();
    std::vector<std::string> log;

    void SetUp() override {
        engine.register_room("r", [](Engine&) {}, 1280);
        engine.start("r");
    }
    Control& control(double x, double y, Role role, std::string label) {
        return engine.create<Control>(x, y, engine, role, std::move(label), log);
    }
    void run(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host.frame();
        }
    }
    void key(FocusKey k, int node = -1, bool shift = false) {
        platform.push_focus_input(FocusInput{k, node, shift});
        run();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& n : engine.semantics().nodes) out.push_back(n.name);
        return out;
    }
    std::string focus() const {
        const auto& s = engine.semantics();
        return s.focused < 0 ? "none" : s.nodes[static_cast<std::size_t>(s.focused)].name;
    }
};

TEST_F(SemanticsTest, NodesComeInReadingOrderInViewCoordinates) {
    control(400, 100, Role::button, "top right");
    control(200, 300, Role::button, "lower");
    control(100, 110, Role::button, "top left");  // a little lower, still the same row
    control(400, 300, Role::list, "list");        // a container before what shares its row
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"top left", "top right", "list", "lower"}));
    // The node "top left" stands at 100, 110, and its box begins 55 before that: 45 and 55.
    const auto& first = engine.semantics().nodes.front();
    EXPECT_DOUBLE_EQ(first.left, 45);
    EXPECT_DOUBLE_EQ(first.top, 55);

    // The first four controls end at x = 455 at most, so a view starting at 640 shows none of
    // them. The new one gives 700 - 55 - 640 = 5 in view coordinates.
    engine.view.x = 640;
    control(700, 100, Role::button, "second page");
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"second page"})) << "what is outside the view is left out";
    EXPECT_DOUBLE_EQ(engine.semantics().nodes.front().left, 5);
}

TEST_F(SemanticsTest, HiddenSuspendedAndModalHiddenNodesAreLeftOut) {
    Control& hidden = control(100, 100, Role::button, "hidden");
    hidden.visible = false;
    Control& kept = control(100, 300, Role::button, "kept");
    Control& behind = control(100, 500, Role::button, "behind");
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"kept", "behind"}));
    engine.suspend_others(&kept);
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"kept"}));
    // Everything is resumed first, so that "behind" would be listed again and its absence below
    // can only come from the pop-up.
    engine.resume_all();
    Control& popup = control(300, 700, Role::dialog, "pop-up");
    popup.modal = true;
    // The part comes from the pop-up's own describe_semantics, after the modal node, and must stay
    // while the other controls' nodes go.
    popup.rows = {"its part"};
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"pop-up", "its part"})) << "nothing behind a pop-up";
    (void)behind;
}

TEST_F(SemanticsTest, TheDescriptionIsHandedOverOnlyWhenItChanged) {
    Control& c = control(100, 100, Role::button, "one");
    run();
    // Taken as a base line, so the test does not depend on how many hand-overs starting the room
    // costs.
    const auto after_first = engine.semantics_hand_overs();
    run(30);
    EXPECT_EQ(engine.semantics_hand_overs(), after_first) << "a still screen hands nothing over";
    c.label = "two";
    // Five frames for one change: the count must rise by one, not by one for each frame.
    run(5);
    EXPECT_EQ(engine.semantics_hand_overs(), after_first + 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"two"}));
}

TEST_F(SemanticsTest, TheOrderFollowsANodeThatMovesWhileNoneComesOrGoes) {
    Control& a = control(100, 100, Role::button, "a");
    control(400, 100, Role::button, "b");
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    const auto before = engine.semantics_hand_overs();
    a.x = 600;  // the same row, now on the right
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));
    a.x = 100, a.y = 300;  // on the left again, a row lower
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(engine.semantics_hand_overs(), before + 2);
}

TEST_F(SemanticsTest, AKeyGoesToTheInstanceThatDescribesTheFocusedNodeNow) {
    Control& first = control(100, 100, Role::button, "ok");
    run();
    key(FocusKey::next);
    const auto before = engine.semantics_hand_overs();
    // Made again in its place: the same description, so nothing new is handed over.
    engine.destroy(first);
    control(100, 100, Role::button, "ok").takes_keys = true;
    run();
    EXPECT_EQ(engine.semantics_hand_overs(), before);
    EXPECT_EQ(focus(), "ok");
    log.clear();
    key(FocusKey::activate);
    EXPECT_EQ(log, (std::vector<std::string>{"ok:key 2 on 0"})) << "the new one takes the key: no tap";
}

TEST_F(SemanticsTest, TabWalksTheFocusableNodesRoundAndShiftTabBack) {
    control(100, 100, Role::readout, "reading");
    control(100, 300, Role::button, "a");
    control(300, 300, Role::check_box, "b");
    run();
    struct Step { FocusKey key; const char* focus; };
    // From no focus, Tab takes "a", then "b", then wraps to "a"; going back from "a" wraps to "b".
    // The readout at index 0 is passed over each time, and index 2 is "b".
    const Step steps[] = {{FocusKey::next, "a"}, {FocusKey::next, "b"}, {FocusKey::next, "a"},
                          {FocusKey::previous, "b"}, {FocusKey::previous, "a"}, {FocusKey::focus_node, "b"}};
    for (const Step& s : steps) {
        key(s.key, s.key == FocusKey::focus_node ? 2 : -1);
        EXPECT_EQ(focus(), s.focus);
    }
    key(FocusKey::focus_node, 0);
    EXPECT_EQ(focus(), "b") << "a readout takes no focus";
}

TEST_F(SemanticsTest, EnterIsAFingersTapAtTheCentreAndADisabledNodeIgnoresIt) {
    control(100, 300, Role::button, "a");
    Control& off = control(300, 300, Role::button, "off");
    off.disabled = true;
    run();
    key(FocusKey::next);
    log.clear();
    // The number of the frame that key() is about to run. The press falls in that frame and the
    // release in the one after, which is why another run() follows.
    const auto frame = engine.frame_count() + 1;
    key(FocusKey::activate);
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"a:press@" + std::to_string(frame), "press 100,300", "press 100,300",
                                             "a:release@" + std::to_string(frame + 1)}));
    // Moves on to the disabled control. An empty log then shows that no tap was made at all, since
    // even a tap beside both controls would leave global presses.
    key(FocusKey::next);
    log.clear();
    key(FocusKey::activate);
    run();
    EXPECT_TRUE(log.empty());
}

TEST_F(SemanticsTest, ArrowsMoveAlongAListAndASliderStopByStop) {
    Control& list = control(100, 100, Role::list, "list");
    list.rows = {"first", "second"};
    Control& slider = control(640, 1000, Role::slider, "slider");
    slider.level = 1, slider.levels = 3;
    run();
    // Tab goes into the list at its first row, not onto the list's own node.
    key(FocusKey::next);
    EXPECT_EQ(focus(), "first");
    struct Step { FocusKey key; const char* focus; };
    for (const Step& s : {Step{FocusKey::down, "second"}, Step{FocusKey::down, "second"}, Step{FocusKey::up, "first"},
                          Step{FocusKey::up, "first"}}) {
        key(s.key);
        EXPECT_EQ(focus(), s.focus) << "a list's rows, and no further";
    }
    // Going back from the first row wraps round to the last stop, the slider.
    key(FocusKey::previous);
    EXPECT_EQ(focus(), "slider");
    log.clear();
    // The tap lands at 640 + 200 = 840, outside the slider's box of 585 to 695, so only global
    // presses are logged and the first entry is one of them.
    key(FocusKey::right);
    run();
    EXPECT_EQ(log.front(), "press 840,1000") << "a tap one stop to the right";
    // The control does not move its own level when tapped, so the test sets the last stop by hand.
    slider.level = 2;
    run();
    log.clear();
    key(FocusKey::right);
    run();
    EXPECT_TRUE(log.empty()) << "no stop beyond the last";
}

TEST_F(SemanticsTest, TheFocusFollowsItsNodeAndGoesWithItAndDrawsARing) {
    control(300, 300, Role::button, "a");
    Control& b = control(500, 300, Role::button, "b");
    run();
    key(FocusKey::next);
    key(FocusKey::next);
    EXPECT_EQ(focus(), "b");
    // Sorts before the others and moves b from index 1 to 2; a focus kept as a bare index would
    // now be on "a".
    control(100, 300, Role::button, "new first");
    run();
    EXPECT_EQ(focus(), "b") << "the same node, now third";
    // The box of b runs from 445 to 555, so only an outlined rectangle reaching past both sides
    // counts as the ring.
    bool ring = false;
    for (const auto& op : engine.canvas().ops())
        ring = ring || (op.kind == platform::DrawOp::Kind::rect && op.outline && op.x < 445 && op.x2 > 555);
    EXPECT_TRUE(ring) << "a ring around b's box";
    engine.destroy(b);
    run();
    EXPECT_EQ(focus(), "none");
}

TEST_F(SemanticsTest, AListThatTakesTheFocusedControlsPlaceGetsTheFocusOnItsFirstRow) {
    Control& opener = control(300, 300, Role::text_field, "field");
    run();
    key(FocusKey::next);
    // The field goes and the list comes before the next frame runs, so the engine meets both
    // changes at once. Without a list the focus would be lost, as in the test above.
    engine.destroy(opener);
    Control& list = control(100, 100, Role::list, "list");
    list.rows = {"first", "second"};
    run();
    EXPECT_EQ(focus(), "first");
}

TEST_F(SemanticsTest, AControlThatTakesAKeyGetsItOnItsOwnNodeInPlaceOfTheTap) {
    Control& list = control(100, 100, Role::list, "list");
    list.rows = {"first", "second"};
    list.takes_keys = true;
    control(300, 700, Role::button, "plain");
    run();
    key(FocusKey::next);
    key(FocusKey::down);
    EXPECT_EQ(focus(), "first") << "it took the arrow: the focus stays";
    log.clear();
    key(FocusKey::activate);
    key(FocusKey::left, -1, true);
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"list:key 2 on 1", "list:key 5 shift on 1"}))
        << "no tap, and the node is the list's second (its first row)";
    key(FocusKey::previous);
    EXPECT_EQ(focus(), "plain");
    log.clear();
    key(FocusKey::activate);
    run();
    EXPECT_EQ(log.at(1), "press 300,700") << "one that does not take keys is tapped";
}

TEST_F(SemanticsTest, TheFocusStaysOnANodeWhoseCaptionChanged) {
    Control& c = control(300, 300, Role::button, "Start");
    control(500, 300, Role::button, "Start again");
    run();
    key(FocusKey::next);
    c.label = "OK";
    run();
    EXPECT_EQ(focus(), "OK");
}

TEST_F(SemanticsTest, AListOrAPopUpGivesTheFocusBackToTheControlThatOpenedItWhenItGoes) {
    control(300, 300, Role::button, "before");
    control(300, 500, Role::text_field, "field");
    run();
    key(FocusKey::next);
    key(FocusKey::next);
    for (const Role holder : {Role::list, Role::dialog}) {
        SCOPED_TRACE(platform::role_name(holder));
        Control& held = control(100, 100, holder, "holder");
        held.rows = {"first", "second"};
        held.modal = true;
        run();
        EXPECT_EQ(focus(), "first");
        key(FocusKey::down);
        engine.destroy(held);
        run();
        EXPECT_EQ(focus(), "field");
    }
    key(FocusKey::next);
    EXPECT_EQ(focus(), "before") << "Tab goes on from the field, not from the top";
}

TEST_F(SemanticsTest, ANewScreenAndAPageTheViewSlidesToStartAtTheirFirstControl) {
    engine.register_room("next", [this](Engine&) {
        control(300, 300, Role::readout, "reading");
        control(300, 500, Role::button, "first");
        control(500, 500, Role::button, "second");
        control(940, 300, Role::button, "other page");
    }, 1280);
    control(300, 300, Role::button, "old");
    run();
    EXPECT_EQ(focus(), "none") << "a screen the keyboard has not been used on shows no focus";
    key(FocusKey::next);
    engine.goto_room("next");
    run(KeyboardFocus::kSettleFrames);
    EXPECT_EQ(focus(), "first");
    key(FocusKey::next);
    for (double x = 160; x <= 640; x += 160) {
        engine.view.x = x;
        run();
    }
    EXPECT_EQ(focus(), "none") << "while the view slides";
    run(KeyboardFocus::kSettleFrames - 1);
    EXPECT_EQ(focus(), "none") << "the view has not stood still long";
    run();
    EXPECT_EQ(focus(), "other page");
}

}  // namespace
}  // namespace quillo::engine
