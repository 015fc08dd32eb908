// The desktop loop calls the app as a system would: built once on the platform, one call per
// frame, the end, then let go, and a screenshot of the last frame when asked.
#include "platform/sdl/desktop_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "support/temp_folder.h"

namespace quillo::platform::sdl {
namespace {

class Recorder final : public DesktopApp {
public:
    std::vector<std::string> calls;
    std::vector<platform::DrawOp> ops;
    std::int64_t frames = 0;
    bool over = false;

    void init(SdlPlatform&) override { calls.push_back("init"); }
    void frame() override {
        ++frames;
        if (calls.back() != "frame") calls.push_back("frame");
    }
    bool ended() const override { return over; }
    void end() override {
        over = true;
        calls.push_back("end");
    }
    void quit() override { calls.push_back("quit"); }
    FrameScene scene() const override { return FrameScene{&ops}; }
    std::int64_t frame_count() const override { return frames; }
};

TEST(DesktopLoop, BuildsRunsEndsAndLetsGoOfTheApp) {
    testing_support::TempFolder folder;
    Recorder app;
    DesktopSetup setup;
    setup.title = "test";
    setup.data_dir = folder.path().string();
    setup.frames = 3;
    setup.screenshot = (folder.path() / "last.png").string();
    ASSERT_EQ(run_desktop(setup, app), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "frame", "end", "quit"}));
    EXPECT_EQ(app.frames, 3);
    EXPECT_TRUE(std::filesystem::exists(setup.screenshot));
}

}  // namespace
}  // namespace quillo::platform::sdl
