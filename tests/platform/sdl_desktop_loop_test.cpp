// The desktop loop calls the app as a system would: built once on the platform, one call per
// frame, the end, then let go, and a screenshot of the last frame when asked. It shows the
// window a new picture only when the frame changed, sleeps until the frame the app's next change
// is due in and then runs every frame it slept through, and answers input in the next frame.
#include "platform/sdl/desktop_loop.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/frame_pacer.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/view.h"
#include "support/temp_folder.h"

namespace quillo::platform::sdl {
namespace {

// What the loop did to the app, kept past the app's life.
struct Record {
    std::vector<std::string> calls;
    std::int64_t frames = 0;
};

class Recorder final : public platform::HostedApp {
public:
    explicit Recorder(Record& r) : r_(r) { r_.calls.push_back("init"); }
    ~Recorder() override { r_.calls.push_back("quit"); }

    void frame() override {
        ++r_.frames;
        if (r_.calls.back() != "frame") r_.calls.push_back("frame");
    }
    bool ended() const override { return over_; }
    void end() override {
        over_ = true;
        r_.calls.push_back("end");
    }
    FrameScene scene() const override { return FrameScene{&ops_}; }
    std::int64_t frame_count() const override { return r_.frames; }

private:
    Record& r_;
    std::vector<platform::DrawOp> ops_;
    bool over_ = false;
};

TEST(DesktopLoop, BuildsRunsEndsAndLetsGoOfTheApp) {
    testing_support::TempFolder folder;
    Record app;
    DesktopSetup setup;
    setup.title = "test";
    setup.data_dir = folder.path().string();
    setup.frames = 3;
    setup.screenshot = (folder.path() / "last.png").string();
    ASSERT_EQ(run_desktop(setup, [&](platform::Platform&) { return std::make_unique<Recorder>(app); }), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "frame", "end", "quit"}));
    EXPECT_EQ(app.frames, 3);
    EXPECT_TRUE(std::filesystem::exists(setup.screenshot));
}

// The loop's time as the test has it: it moves only when the loop sleeps with no event waiting,
// and then by exactly the sleep, so every turn's decisions follow from what the test did.
class TestClock final : public LoopClock {
public:
    double now_ms() override { return now_; }
    bool wait_event(SDL_Event& ev, int ms) override {
        if (SDL_PollEvent(&ev) == 1) return true;
        now_ += ms;
        return false;
    }

private:
    double now_ = 1000;
};

// What the test changes between turns and what the app saw, shared by the two.
struct BoxStory {
    int shade = 0;         // the box's colour
    bool animate = false;  // the box's colour changes every frame
    int every = 0;         // > 0: the box's colour changes every this many frames, which the app says
    std::int64_t frames = 0;
    std::vector<std::int64_t> presses;  // the frame each press arrived in
    std::vector<double> press_times;    // and the clock then
    TestClock clock;
};

// Draws one box and notes the presses it is handed.
class BoxApp final : public platform::HostedApp {
public:
    BoxApp(platform::Platform& p, BoxStory& s) : platform_(p), story_(s) {}

    void frame() override {
        ++story_.frames;
        std::vector<platform::InputEvent> input;
        platform_.events().take_input(input);
        for (const auto& e : input)
            if (e.kind == platform::InputEvent::Kind::press) {
                story_.presses.push_back(story_.frames);
                story_.press_times.push_back(story_.clock.now_ms());
            }
        const int shade = story_.shade + (story_.animate ? static_cast<int>(story_.frames) : 0) +
                          (story_.every > 0 ? static_cast<int>(story_.frames / story_.every) : 0);
        platform::DrawOp box(platform::DrawOp::Kind::rect);
        box.x = 100, box.y = 100, box.x2 = 300, box.y2 = 200;
        box.color = platform::Color{static_cast<std::uint8_t>(shade % 256), 80, 120};
        ops_.assign(1, box);
    }
    bool ended() const override { return false; }
    void end() override {}
    FrameScene scene() const override { return FrameScene{&ops_}; }
    std::int64_t frame_count() const override { return story_.frames; }
    int frames_until_due() const override {
        if (story_.animate) return 1;
        if (story_.every > 0) return story_.every - static_cast<int>(story_.frames % story_.every);
        return 1 << 30;  // nothing, until the test changes something (which it does only with an event)
    }

private:
    platform::Platform& platform_;
    BoxStory& story_;
    std::vector<platform::DrawOp> ops_;
};

// Runs the box app until `watch` returns false (then the window is closed), at most a few
// hundred turns; the turns the loop reported.
std::vector<DesktopTurn> run_box(BoxStory& story, const std::function<bool(const std::vector<DesktopTurn>&)>& watch) {
    testing_support::TempFolder folder;
    std::vector<DesktopTurn> turns;
    DesktopSetup setup;
    setup.title = "test";
    setup.data_dir = folder.path().string();
    setup.clock = &story.clock;
    setup.watch_turn = [&](const DesktopTurn& t) {
        turns.push_back(t);
        if (!watch(turns) || turns.size() >= 400) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    EXPECT_EQ(run_desktop(setup, [&](platform::Platform& p) { return std::make_unique<BoxApp>(p, story); }), 0);
    return turns;
}

// The sleep of a turn at frame rate: at most one frame, rounded up to whole milliseconds.
const int kFrameSleepMs = static_cast<int>(std::ceil(1000.0 / kFrameRate));

TEST(DesktopLoop, ShowsAStillScreenOnceAndThenSleepsLongWithoutSpinning) {
    BoxStory story;
    const auto turns = run_box(story, [](const std::vector<DesktopTurn>& t) { return t.size() < 8; });
    EXPECT_TRUE(turns[0].presented) << "the first frame is shown";
    for (std::size_t i = 1; i + 1 < turns.size(); ++i) {
        const DesktopTurn& t = turns[i];
        EXPECT_FALSE(t.presented) << "turn " << i << " showed an unchanged frame again";
        EXPECT_TRUE(t.still) << "turn " << i;
        EXPECT_GE(t.sleep_ms, static_cast<int>((common::FramePacer::kLongestSleepFrames - 1) * 1000.0 / kFrameRate))
            << "turn " << i << ": nothing is due, yet it wakes sooner";
    }
}

TEST(DesktopLoop, AnswersAPressOnAStillScreenInTheNextFrame) {
    BoxStory story;
    std::int64_t pushed_after = -1;  // the last frame before the press
    double pushed_at = 0;
    run_box(story, [&](const std::vector<DesktopTurn>& t) {
        if (pushed_after < 0 && t.size() >= 3 && t.back().still) {
            pushed_after = story.frames;
            pushed_at = story.clock.now_ms();
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = 150, e.button.y = 300;
                SDL_PushEvent(&e);
            }
        }
        return pushed_after < 0 || story.presses.empty();
    });
    ASSERT_GE(pushed_after, 0) << "the screen never went still";
    ASSERT_EQ(story.presses.size(), 1u) << "the press never reached the app";
    EXPECT_EQ(story.presses[0], pushed_after + 1) << "the press waited past the next frame";
    EXPECT_LE(story.press_times[0] - pushed_at, kFrameSleepMs) << "the press waited for the still screen's sleep";
}

TEST(DesktopLoop, WakesOnlyInTheFramesAChangeIsDueInAndRunsEveryFrameItSleptThrough) {
    BoxStory story;
    story.every = 10;  // as the start button's pulse
    const double started = story.clock.now_ms();
    const auto turns = run_box(story, [](const std::vector<DesktopTurn>& t) { return t.size() < 12; });
    for (std::size_t i = 1; i + 1 < turns.size(); ++i) {
        EXPECT_TRUE(turns[i].presented) << "turn " << i << " woke for a change and showed none";
        EXPECT_EQ(turns[i].frames, i == 1 ? 9 : 10) << "turn " << i << " did not run the frames up to the change";
        EXPECT_TRUE(turns[i].still) << "turn " << i;
    }
    // The app's frames kept real time's count: none lost to the sleeps.
    EXPECT_EQ(story.frames, 1 + static_cast<std::int64_t>((story.clock.now_ms() - started) * kFrameRate / 1000.0));
}

TEST(DesktopLoop, RunsAnAnimationFrameByFrame) {
    BoxStory story;
    story.animate = true;
    const auto turns = run_box(story, [](const std::vector<DesktopTurn>& t) { return t.size() < 12; });
    for (std::size_t i = 1; i + 1 < turns.size(); ++i) {
        if (turns[i].frames > 0) {
            EXPECT_TRUE(turns[i].presented) << "turn " << i << " ran a frame of the animation unseen";
        }
        EXPECT_FALSE(turns[i].still) << "turn " << i;
        EXPECT_LE(turns[i].sleep_ms, kFrameSleepMs) << "turn " << i;
    }
}

}  // namespace
}  // namespace quillo::platform::sdl
