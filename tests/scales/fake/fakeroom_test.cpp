// The fake scale on its screen: the prank scale's tare corners, rise and fall against the frame
// clock, the showcase scale's show buttons and weight entry, the readout's type rule, and the
// record button on the digital scale screen.
#include "scales/fake/fake_readout.h"

#include <gtest/gtest.h>

#include <vector>

#include "scales/digital/digital_screen.h"
#include "scales/fake/fake_scale_buttons.h"
#include "scales/fake/record_reading_button.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "support/visual_calibrate_mark.h"

namespace quillo::fake {
namespace {

class FakeRoom : public digital::testing::DigitalScreen {
protected:
    void open(platform::Os os = platform::Os::windows) {
        platform.setup.os = os;
        engine.start(shell::rooms::fakeroom);
        scale = engine.find<FakeReadout>();
        ASSERT_NE(scale, nullptr);
    }
    void tap_at(double x, double y) {
        platform.push_input({platform::InputEvent::Kind::press, x - engine.view.x, y - engine.view.y});
        platform.push_input({platform::InputEvent::Kind::release, x - engine.view.x, y - engine.view.y});
        frames(1);
    }
    // A touch on the tare button, dx and dy from its origin.
    void tap_tare(double dx, double dy) {
        const PrankTareButton* tare = engine.find<PrankTareButton>();
        ASSERT_NE(tare, nullptr);
        tap_at(tare->x + dx, tare->y + dy);
    }
    void tap_scale() { tap_at(scale->x, scale->y); }
    void tare_top_left() {
        tap_tare(-30, -20);
        frames(engine::seconds_to_frames(FakeReadout::kTareSeconds));
    }
    // Frames until the running step timer stops, with the readout's text after each change.
    std::vector<std::string> run_steps() {
        std::vector<std::string> shown{reading()};
        for (int i = 0; i < 200 && (scale->rise_timer.running() || scale->fall_timer.running());
             ++i) {
            frames(1);
            if (reading() != shown.back()) shown.push_back(reading());
        }
        return shown;
    }
    // The text drawn in the readout's large or small type.
    std::string reading() const {
        for (const auto& op : engine.canvas().ops())
            if (op.kind == platform::DrawOp::Kind::text &&
                (op.style.font == platform::Font::readout || op.style.font == platform::Font::readout_small))
                return op.text;
        return "";
    }
    void answer_number(const std::string& text) {
        ASSERT_FALSE(platform.open_dialogs().empty());
        const platform::Handle id = platform.open_dialogs().front().id;
        platform.close_dialog(id);
        platform.push_answer(id, platform::DialogAnswer{true, text, std::strtod(text.c_str(), nullptr)});
        frames(1);
    }
    FakeReadout* scale = nullptr;
};

TEST_F(FakeRoom, EntryIsEmptyWithTheFirstSlotAsTarget) {
    state.fake1 = "1000";
    state.weight = 77;
    open();
    frames(1);
    EXPECT_EQ(scale->alpha, FakeReadout::kEmptyLook);
    EXPECT_EQ(state.weight_fake, "1000");
    EXPECT_EQ(state.weight, 0);
    EXPECT_NE(engine.find<PrankTareButton>(), nullptr);
    EXPECT_EQ(engine.find<ShowButton>(), nullptr) << "a prank scale has no show buttons";
    EXPECT_NE(text_op("Grams"), nullptr);
}

TEST_F(FakeRoom, AfterATareATouchRisesInQuartersToTheTarget) {
    state.fake1 = "1000";
    state.fake2 = "2000";
    state.decimals = "2";
    open();
    frames(1);
    tap_tare(-30, -20);
    EXPECT_EQ(state.status, 1);
    EXPECT_NE(text_op("TARING"), nullptr);
    EXPECT_NE(text_op("Please Wait"), nullptr);
    EXPECT_EQ(platform.sounds().size(), 1u);
    frames(engine::seconds_to_frames(FakeReadout::kTareSeconds) - 1);
    EXPECT_EQ(state.status, 1) << "the tare lasts 3 seconds";
    frames(1);
    EXPECT_EQ(state.status, 0);
    EXPECT_EQ(state.weight, 0);
    tap_scale();
    EXPECT_EQ(scale->alpha, FakeReadout::kLoadedLook);
    EXPECT_EQ(run_steps(), (std::vector<std::string>{"0.25", "0.50", "0.75", "1.00"}));
    EXPECT_EQ(state.weight, 1000);
    tap_scale();
    EXPECT_EQ(scale->alpha, FakeReadout::kEmptyLook);
    EXPECT_EQ(run_steps(), (std::vector<std::string>{"1.00", "0.75", "0.50", "0.25", "0.00"}));
}

TEST_F(FakeRoom, CornersTouchedDuringOneTareAddUpSilently) {
    state.fake1 = "1000";
    state.fake4 = "4000";
    open();
    tap_tare(-30, -20);
    frames(60);
    // This touch comes while the first tare is still running, so slot 4 is added to the target:
    // 1000 + 4000 = 5000. Once a tare has ended, a new touch replaces the target instead.
    tap_tare(30, 20);
    EXPECT_EQ(state.weight_fake, "5000");
    EXPECT_EQ(platform.sounds().size(), 1u) << "only the tare's own start clicks";
    frames(200);
    tap_scale();
    run_steps();
    EXPECT_EQ(state.weight, 5000);
}

TEST_F(FakeRoom, ATouchOnTheScaleDuringTheTareDoesNothing) {
    state.fake1 = "1000";
    open();
    tap_tare(-30, -20);
    tap_scale();
    EXPECT_EQ(scale->alpha, FakeReadout::kEmptyLook);
    EXPECT_FALSE(scale->rise_timer.running());
    EXPECT_EQ(state.weight, 0);
}

TEST_F(FakeRoom, ASecondTouchSendsTheReadingDownFromWhereItStands) {
    state.fake1 = "1000";
    open();
    tare_top_left();
    tap_scale();
    while (state.weight < 500) frames(1);
    tap_scale();
    EXPECT_FALSE(scale->rise_timer.running()) << "the rise stops";
    EXPECT_EQ(run_steps(), (std::vector<std::string>{"0.50", "0.25", "0.00"}));
}

TEST_F(FakeRoom, ATareDuringTheRiseStopsItAndEndsAtZero) {
    state.fake1 = "1000";
    state.fake2 = "300";
    open();
    tare_top_left();
    tap_scale();
    tap_tare(30, -20);
    EXPECT_EQ(state.weight_fake, "300");
    EXPECT_EQ(scale->alpha, FakeReadout::kEmptyLook);
    EXPECT_FALSE(scale->rise_timer.running());
    frames(engine::seconds_to_frames(FakeReadout::kTareSeconds));
    EXPECT_EQ(state.weight, 0);
}

TEST_F(FakeRoom, WithVariationTheReadingEndsWithinFivePercent) {
    state.fake1 = "1000";
    state.randomfake = 1;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // Seeding before open() makes each run repeatable from the room's start. The final weight
        // differs from seed to seed, so only its bounds can be checked.
        random.reseed(seed);
        open();
        tare_top_left();
        tap_scale();
        run_steps();
        EXPECT_GT(state.weight, 950) << "seed " << seed;
        EXPECT_LT(state.weight, 1050) << "seed " << seed;
    }
}

TEST_F(FakeRoom, TheReadingUsesTheSmallerTypeWhenWide) {
    state.fake1 = "1000";
    open();
    state.units = "Milligrams";
    state.decimals = "2";
    // Seven characters take 280, so each is 40 wide, and one more digit makes 320. The change of
    // type lies between these two widths.
    state.weight = 1000;  // "1000.00": 280 wide in the test metrics
    frames(1);
    const platform::DrawOp* large = text_op("1000.00");
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->style.font, platform::Font::readout);
    const double large_y = large->y;  // the next frame draws afresh
    state.weight = 10000;  // 320 wide
    frames(1);
    const platform::DrawOp* small = text_op("10000.00");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->style.font, platform::Font::readout_small);
    EXPECT_EQ(small->y, large_y + 5);
    EXPECT_NE(text_op("Milligrams"), nullptr);
}

TEST_F(FakeRoom, TheReadingStaysInsideTheBoxHoweverLong) {
    open();
    state.units = "Milligrams";
    state.decimals = "3";
    constexpr double kBoxInside = 400;  // the 440-pixel box less its margins
    for (double weight : {123456789.0, 123456789012345.0, 1e30, 1e300}) {
        state.weight = weight;
        frames(1);
        const std::string shown = reading();
        // The text is taken from the screen because its form for huge values is not fixed here. A
        // scale of at least 0.5 in a 400-pixel space allows 800 unscaled pixels, far too few for
        // the 301 digits of 1e300, so the readout needs a shorter form.
        const platform::DrawOp* op = text_op(shown);
        ASSERT_NE(op, nullptr) << weight;
        const double width = metrics.line_width(op->style.font, op->text) * op->style.xscale;
        EXPECT_LE(width, kBoxInside) << "\"" << shown << "\" at scale " << op->style.xscale;
        EXPECT_GE(op->style.xscale, 0.5) << "readable: " << shown;
        EXPECT_EQ(op->style.yscale, op->style.xscale) << "in proportion: " << shown;
    }
}

TEST_F(FakeRoom, ShowcaseButtonsShowTheirSlotsAtOnce) {
    state.fake2 = "2500";
    state.fake3 = "abc";
    state.randomfake = 1;
    open(platform::Os::android);
    frames(1);
    EXPECT_EQ(engine.find<PrankTareButton>(), nullptr) << "a showcase scale has no tare button";
    EXPECT_EQ(state.randomfake, 0) << "a showcase never varies";
    std::vector<ShowButton*> buttons;
    engine.for_each<ShowButton>([&](ShowButton& b) { buttons.push_back(&b); });
    ASSERT_EQ(buttons.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(buttons[n - 1]->name(), "btn_show" + std::to_string(n));
        EXPECT_EQ(buttons[n - 1]->slot(), n);
    }
    EXPECT_NE(text_op("Weight 3"), nullptr);
    press(*buttons[1]);
    frames(1);
    EXPECT_EQ(state.weight_fake, "2500");
    EXPECT_EQ(state.weight, 2500);
    EXPECT_NE(text_op("2.50"), nullptr);
    EXPECT_EQ(platform.vibrations(), (std::vector<int>{38}));
    press(*buttons[2]);
    frames(1);
    EXPECT_EQ(state.weight, 0) << "a slot that is no number shows 0";
    EXPECT_NE(text_op("0.00"), nullptr);
}

TEST_F(FakeRoom, AShowButtonShowsTheStoredNumberWhateverItsSign) {
    struct Case {
        const char* stored;
        double weight;
        const char* shown;
    };
    for (const Case& c : {Case{"-600", -600, "-0.60"}, Case{"1e999", 0, "0.00"},
                          Case{"600", 600, "0.60"}}) {
        state.fake1 = c.stored;
        open(platform::Os::android);
        ShowButton* first = nullptr;
        engine.for_each<ShowButton>([&](ShowButton& b) { if (b.slot() == 1) first = &b; });
        ASSERT_NE(first, nullptr);
        press(*first);
        frames(1);
        EXPECT_EQ(state.weight, c.weight) << c.stored;
        EXPECT_NE(text_op(c.shown), nullptr) << c.stored << " should show " << c.shown;
    }
}

TEST_F(FakeRoom, ShowcaseEntryConvertsFromTheUnitIntoMilligrams) {
    open(platform::Os::android);
    state.weight = 2500;
    tap_scale();
    ASSERT_EQ(platform.open_dialogs().size(), 1u);
    EXPECT_EQ(platform.open_dialogs().front().text, "Enter weight to convert from (in Grams)");
    EXPECT_EQ(std::strtod(platform.open_dialogs().front().initial.c_str(), nullptr), 2.5) << "the reading on show";
    EXPECT_EQ(platform.open_dialogs().front().initial, "2.50") << "offered as the readout shows it";
    EXPECT_TRUE(scale->ask.pending());
    answer_number("5");
    EXPECT_FALSE(scale->ask.pending());
    EXPECT_EQ(state.weight, 5000);
    EXPECT_NE(text_op("5.00"), nullptr);

    state.units = "Ounce";
    tap_scale();
    EXPECT_EQ(platform.open_dialogs().front().text, "Enter weight to convert from (in Ounce)");
    answer_number("1");
    EXPECT_DOUBLE_EQ(state.weight, 1 / 0.00003527);
    EXPECT_NE(text_op("1.00"), nullptr);
}

TEST_F(FakeRoom, ACancelledNonNumericOrEndlessEntryChangesNothing) {
    open(platform::Os::android);
    state.weight = 2500;
    tap_scale();
    answer_dialog(false);
    frames(1);
    EXPECT_EQ(state.weight, 2500);
    // Every round needs a new dialog, so a refused answer must also end the pending question;
    // otherwise the next touch would open nothing and answer_number would fail.
    for (const char* odd : {"", "abc", "12abc"}) {
        tap_scale();
        answer_number(odd);
        EXPECT_EQ(state.weight, 2500) << '"' << odd << '"';
    }
    // A number too large to hold in milligrams (here from Pounds) is no reading either.
    state.units = "Pounds";
    tap_scale();
    // A pound is about 453592 mg, so the entry is finite as typed but overflows a double once
    // converted. The check therefore has to be made on the result, not on the input alone.
    answer_number("-1e308");
    EXPECT_EQ(state.weight, 2500) << "an answer beyond the largest weight changes nothing";
    state.units = "Kilos";
    tap_scale();
    answer_number("2");
    EXPECT_EQ(state.weight, 2000) << "an unknown unit converts as grams";
}

class RecordButton : public digital::testing::DigitalScreen {
protected:
    RecordReadingButton* open_scalesroom() {
        state.calfactor = 500;
        engine.start(shell::rooms::scalesroom);
        return engine.find<RecordReadingButton>();
    }
    std::string ini(const char* key) {
        shell::Profile profile(platform);
        return profile.read_string("User", key, "(none)");
    }
};

TEST_F(RecordButton, OnTheDigitalScaleItRecordsTheWeightOnShowAndWritesAllFour) {
    state.fake2 = "500";
    RecordReadingButton* record = open_scalesroom();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->visible);
    platform.set_tilt(0.12);  // 12 steps of 500 mg
    frames(1);
    ASSERT_EQ(state.weight, 6000);
    press(*record);
    frames(1);
    EXPECT_EQ(state.fake1, "6000");
    EXPECT_EQ(ini("fake1"), "6000");
    EXPECT_EQ(ini("fake2"), "500");
    EXPECT_EQ(ini("fake3"), "0");
    EXPECT_EQ(ini("fake4"), "0");
    EXPECT_EQ(platform.sounds().size(), 1u);
    press(*record);
    frames(1);
    EXPECT_EQ(ini("fake3"), "6000") << "the next free slot";
}

TEST_F(RecordButton, AtAReadingOfZeroItIsSilent) {
    RecordReadingButton* record = open_scalesroom();
    ASSERT_NE(record, nullptr);
    frames(1);
    ASSERT_EQ(state.weight, 0);
    press(*record);
    frames(1);
    EXPECT_TRUE(platform.sounds().empty());
    EXPECT_TRUE(platform.vibrations().empty());
    EXPECT_EQ(ini("fake1"), "(none)") << "nothing is written";
}

TEST_F(RecordButton, ItHidesWhileAVisualCalibrationRuns) {
    engine.register_room("visual-calibrating", [this](engine::Engine& e) {
        e.create<testing_support::visual_calibrate_mark>(0, 0, e);
        e.create<RecordReadingButton>(320, 915, app);
    });
    engine.start("visual-calibrating");
    RecordReadingButton* record = engine.find<RecordReadingButton>();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->visible);
    state.weight = 600;
    press(*record);
    frames(1);
    EXPECT_EQ(state.fake1, "0") << "an invisible button ignores touches";
}

}  // namespace
}  // namespace quillo::fake
