// How far ahead the runtime's next change is: what lets a frame loop sleep through frames that
// change nothing, and what must keep it awake.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "assembly/host.h"
#include "engine/engine.h"
#include "engine/frames_due.h"
#include "platform/headless/headless_platform.h"

namespace quillo::engine {
namespace {

// An instance with no step of its own, a timer, and a picture that can animate.
class Still final : public Instance {
public:
    explicit Still(Engine& e) : Instance(e, "still") {}
    Timer countdown{*this, 0, {}};
};

// One with a step of its own, which says what it says or nothing.
class Stepper final : public Instance {
public:
    Stepper(Engine& e, std::function<int()> says) : Instance(e, "stepper"), says_(std::move(says)) {}
    void on_step() override {}
    int frames_until_step_changes() const override { return says_ ? says_() : Instance::frames_until_step_changes(); }

private:
    std::function<int()> says_;
};

struct FramesDue : ::testing::Test {
    platform::FixedTextMetrics metrics;
    platform::headless::HeadlessPlatform platform{std::filesystem::temp_directory_path().string(), metrics};
    assembly::Host host{platform};  // the app's own screens are not registered
    Engine& engine = host.engine();

    // A screen built by `fill`, past the frames that settle its opening.
    void open(const std::function<void(Engine&)>& fill = [](Engine&) {}) {
        engine.register_room("r", fill);
        engine.start("r");
        for (int i = 0; i < kSettleFrames; ++i) host.frame();
    }
};

TEST_F(FramesDue, CountsTimersAndStepsAndKeepsEveryFrameWhereItCannotTell) {
    open();
    struct Case {
        const char* what;
        std::function<void()> make;  // on the open screen
        int due;
    };
    const Case cases[] = {
        {"a screen where nothing runs", [&] { engine.create<Still>(0, 0, engine); }, kNothingDue},
        {"a timer 40 frames ahead", [&] { engine.create<Still>(0, 0, engine).countdown.set(41); }, 40},
        {"the nearer of two timers",
         [&] {
             engine.create<Still>(0, 0, engine).countdown.set(90);
             engine.create<Still>(0, 0, engine).countdown.set(26);
         },
         25},
        {"a picture of one frame, animated, which never looks different",
         [&] {
             Still& s = engine.create<Still>(0, 0, engine);
             s.set_sprite("bg_classic");
             s.image_speed = 0.5;
         },
         kNothingDue},
        {"a step that cannot tell", [&] { engine.create<Stepper>(0, 0, engine, nullptr); }, 1},
        {"a step that waits 7 frames", [&] { engine.create<Stepper>(0, 0, engine, [] { return 7; }); }, 7},
        {"a step that waits beside a nearer timer",
         [&] {
             engine.create<Stepper>(0, 0, engine, [] { return 30; });
             engine.create<Still>(0, 0, engine).countdown.set(13);
         },
         12},
    };
    for (const Case& c : cases) {
        for (const auto& i : engine.instances()) engine.destroy(*i);
        for (int i = 0; i <= kSettleFrames; ++i) host.frame();  // the destroys swept, and settled
        c.make();
        host.frame();  // the instances' first step; their timers count one frame
        EXPECT_EQ(engine.frames_until_due(), c.due) << c.what;
    }
    engine.create<Still>(0, 0, engine);
    EXPECT_EQ(engine.frames_until_due(), 1) << "an instance before its first step: whether it steps is not known";
}

TEST_F(FramesDue, AnAnimationIsDueInTheFrameItsPictureChanges) {
    open();
    const struct {
        double index, speed;
    } cases[] = {{0, 0.1}, {1.95, 0.1}, {2.5, -0.1}, {0, -0.25}, {3.5, 0.5}, {0.2, 0.03}};
    for (const auto& c : cases) {
        Still& s = engine.create<Still>(0, 0, engine);
        s.set_sprite("spr_btn_start");  // four frames
        s.image_index = c.index;
        s.image_speed = c.speed;
        host.frame();  // its first step, and the animation's first frame
        const int due = engine.frames_until_due();
        const int shown = static_cast<int>(s.image_index);
        ASSERT_LT(due, kNothingDue);
        for (int i = 1; i < due; ++i) {
            host.frame();
            EXPECT_EQ(static_cast<int>(s.image_index), shown) << "from " << c.index << " by " << c.speed << ": changed in frame " << i << " of " << due;
        }
        host.frame();
        EXPECT_NE(static_cast<int>(s.image_index), shown) << "from " << c.index << " by " << c.speed << ": not changed in frame " << due;
        engine.destroy(s);
        host.frame();
    }
}

TEST_F(FramesDue, ASuspendedInstanceCountsForNothingUntilItIsBack) {
    Still* kept = nullptr;
    open([&](Engine& e) {
        kept = &e.create<Still>(0, 0, e);
        e.create<Stepper>(0, 0, e, nullptr);
    });
    EXPECT_EQ(engine.frames_until_due(), 1);
    engine.suspend_others(kept);
    EXPECT_EQ(engine.frames_until_due(), kNothingDue);
}

TEST_F(FramesDue, InputAnAnswerAFiredTimerOrAScreenChangeMakesTheNextFramesDueOneByOne) {
    open([](Engine& e) { e.create<Still>(0, 0, e); });
    const std::function<void()> happenings[] = {
        [&] { platform.push_input({platform::InputEvent::Kind::press, 10, 10}); },
        [&] { platform.push_answer(42, DialogAnswer{true}); },  // an answer nobody waits for still came
        [&] { engine.find<Still>()->countdown.set(1); },
        [&] { engine.goto_room("r"); },
    };
    int n = 0;
    for (const auto& happen : happenings) {
        ASSERT_EQ(engine.frames_until_due(), kNothingDue) << "before happening " << n;
        happen();
        host.frame();
        for (int i = 0; i < kSettleFrames; ++i) {
            EXPECT_EQ(engine.frames_until_due(), 1) << "happening " << n << ", frame " << i << " after it";
            host.frame();
        }
        ++n;
    }
    EXPECT_EQ(engine.frames_until_due(), kNothingDue);
    engine.goto_room("r");
    EXPECT_EQ(engine.frames_until_due(), 1) << "a screen change under way";
}

TEST(FramesForMs, AWaitOnTheClockIsTheFramesThatCoverIt) {
    EXPECT_EQ(Engine::frames_for_ms(1000), kFrameRate);
    EXPECT_EQ(Engine::frames_for_ms(1), 1);
    EXPECT_EQ(Engine::frames_for_ms(0), 1) << "a wait that is over is due in the next frame";
    EXPECT_EQ(Engine::frames_for_ms(-50), 1);
    EXPECT_EQ(Engine::frames_for_ms(4444), 267);
}

}  // namespace
}  // namespace quillo::engine
