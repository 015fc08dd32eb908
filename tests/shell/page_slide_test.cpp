#include "shell/page_slide.h"

#include <vector>

#include <gtest/gtest.h>

#include "assembly/host.h"
#include "engine/engine.h"
#include "support/headless_store.h"

namespace quillo::shell {
namespace {

constexpr int kSlot = 3;

// A slide's owner: counts the arrivals.
class SlideOwner final : public engine::Instance {
public:
    explicit SlideOwner(engine::Engine& e) : Instance(e, "owner"), slide(*this, kSlot, e.view, [this] { ++arrivals; }) {}
    int arrivals = 0;
    PageSlide slide;
};

// The runtime the slide's owner lives on, on a screen wide enough for every stop.
struct PageSlideTest : ::testing::Test {
    testing_support::HeadlessStore store;
    assembly::Host host{store.platform};  // the app's own screens are not registered
    engine::Engine& engine = host.engine();
    SlideOwner* owner = nullptr;

    void SetUp() override {
        engine.register_room("r", [this](engine::Engine& e) { owner = &e.create<SlideOwner>(0, 0, e); }, 4 * 640);
        engine.start("r");
    }
    // Runs frames while the slide runs: the view's x after each step, and the frames it took.
    std::vector<double> run(int& frames) {
        std::vector<double> seen;
        frames = 0;
        while (owner->slide.running() && frames < 1000) {
            const bool steps = owner->timers()[kSlot] == 1;  // the slide's timer runs out in this frame
            host.frame();
            ++frames;
            if (steps) seen.push_back(engine.view.x);
        }
        return seen;
    }
};

struct SlideCase {
    const char* what;
    // The step carries no sign: the slide goes down from 640 to 0 with a step of 100 as it goes up
    // from 0 to 640 with 200.
    double from, step, stop;
    std::vector<double> want;  // the view's x after each step
};

TEST_F(PageSlideTest, StepsTowardsTheStopAndLandsOnItExactly) {
    const SlideCase cases[] = {
        {"settings, Digital", 0, 200, 640, {200, 400, 600, 640}},
        {"home from Digital", 640, 100, 0, {540, 440, 340, 240, 140, 40, 0}},
        {"home from Visual", 1280, 150, 0, {1130, 980, 830, 680, 530, 380, 230, 80, 0}},
        {"home from Fake", 1920, 200, 0, {1720, 1520, 1320, 1120, 920, 720, 520, 320, 120, 0}},
        {"consent accept", 640, 128, 0, {512, 384, 256, 128, 0}},
        {"already there", 640, 100, 640, {640}},
    };
    for (const auto& c : cases) {
        engine.view.x = c.from;
        owner->arrivals = 0;
        owner->slide.start(c.step, c.stop);
        int frames = 0;
        const auto seen = run(frames);
        EXPECT_EQ(seen, c.want) << c.what;
        EXPECT_EQ(frames, 2 * static_cast<int>(c.want.size())) << c.what << ": a step every 2 frames";
        EXPECT_EQ(owner->arrivals, 1) << c.what << ": the arrival is told once";
    }
}

TEST_F(PageSlideTest, WithoutAStepTheSlideEndsWhereItIs) {
    engine.view.x = 300;
    owner->slide.start(0, 640);
    int frames = 0;
    EXPECT_EQ(run(frames), std::vector<double>{300});
    EXPECT_EQ(owner->arrivals, 1);
    EXPECT_EQ(owner->timers()[kSlot], engine::kTimerOff) << "expected the timer to stay off";
}

TEST_F(PageSlideTest, TheFirstStepMayComeAtItsOwnInterval) {
    owner->slide.start(100, 1280, 2, 4);
    EXPECT_EQ(owner->timers()[kSlot], 2);
    EXPECT_EQ(owner->slide.interval, 2);
    host.frame();
    host.frame();
    EXPECT_EQ(engine.view.x, 100);
    EXPECT_EQ(owner->timers()[kSlot], 4) << "the later steps' interval";
    EXPECT_EQ(owner->slide.interval, 4);
}

}  // namespace
}  // namespace quillo::shell
