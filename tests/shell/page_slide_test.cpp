/*
 * Checks a slide that moves a view's x to a stop in even steps, paced by a timer of its owner.
 * start arms the timer, and each time it runs out advance moves the view and either arms it again
 * or leaves it off at the end. The tests count the timer down themselves.
 */
#include "shell/page_slide.h"

#include <vector>

#include <gtest/gtest.h>

#include "art/art_table.h"
#include "engine/engine.h"
#include "support/headless_store.h"

namespace quillo::shell {
namespace {

// The runtime the slides' owners are made for; the slides never run its frames.
engine::Engine& stage() {
    // The engine refers to the store's platform, so the store must be built first; as statics they
    // are shared by all the tests and destroyed in reverse order.
    static testing_support::HeadlessStore store;
    static engine::Engine engine{store.platform, art::catalogue()};
    return engine;
}

struct SlideCase {
    const char* what;
    // The step carries no sign: the slide goes down from 640 to 0 with a step of 100 as it goes up
    // from 0 to 640 with 200.
    double from, step, stop;
    std::vector<double> want;  // the view's x after each step
};

// Runs a slide as its owner would: every time the timer fires, one step.
std::vector<double> run(const SlideCase& c, int& frames) {
    engine::Instance owner(stage(), "owner");
    engine::View view;
    view.x = c.from;
    PageSlide slide;
    slide.start(owner, c.step, c.stop);
    std::vector<double> seen;
    frames = 0;
    // The bound of 1000 frames ends the run if the slide never turns its timer off.
    while (owner.timers[slide.timer] != engine::kTimerOff && frames < 1000) {
        ++frames;
        if (--owner.timers[slide.timer] == 0) {
            // Turned off before the step, since advance may arm it again; doing it afterwards
            // would wipe that out and end the slide after one step.
            owner.timers[slide.timer] = engine::kTimerOff;
            slide.advance(owner, view);
            seen.push_back(view.x);
        }
    }
    return seen;
}

TEST(PageSlide, StepsTowardsTheStopAndLandsOnItExactly) {
    // In the first case a fourth full step would reach 800, so it is cut to 640: four steps, eight
    // frames. A slide already at its stop still takes one step.
    const SlideCase cases[] = {
        {"settings, Digital", 0, 200, 640, {200, 400, 600, 640}},
        {"home from Digital", 640, 100, 0, {540, 440, 340, 240, 140, 40, 0}},
        {"home from Visual", 1280, 150, 0, {1130, 980, 830, 680, 530, 380, 230, 80, 0}},
        {"home from Fake", 1920, 200, 0, {1720, 1520, 1320, 1120, 920, 720, 520, 320, 120, 0}},
        {"consent accept", 640, 128, 0, {512, 384, 256, 128, 0}},
        {"already there", 640, 100, 640, {640}},
    };
    for (const auto& c : cases) {
        int frames = 0;
        const auto seen = run(c, frames);
        EXPECT_EQ(seen, c.want) << c.what;
        EXPECT_EQ(frames, 2 * static_cast<int>(c.want.size())) << c.what << ": a step every 2 frames";
    }
}

TEST(PageSlide, WithoutAStepTheSlideEndsWhereItIs) {
    engine::Instance owner(stage(), "owner");
    engine::View view;
    view.x = 300;
    PageSlide slide;  // never started: no step
    EXPECT_TRUE(slide.advance(owner, view));
    EXPECT_EQ(view.x, 300);
    EXPECT_EQ(owner.timers[slide.timer], engine::kTimerOff) << "expected the timer to stay off";
}

TEST(PageSlide, AnOwnerMayLengthenTheIntervalBetweenSteps) {
    engine::Instance owner(stage(), "owner");
    engine::View view;
    PageSlide slide;
    slide.timer = 3;
    slide.start(owner, 100, 1280);
    EXPECT_EQ(owner.timers[3], 2);
    // The new interval does not touch the timer already armed with 2; it counts from the next time
    // advance arms it.
    slide.interval = 4;
    EXPECT_FALSE(slide.advance(owner, view));
    EXPECT_EQ(view.x, 100);
    EXPECT_EQ(owner.timers[3], 4);
}

}  // namespace
}  // namespace quillo::shell
