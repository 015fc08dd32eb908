// The desktop loop calls the app as a system would: built once on the platform, one call per
// frame, the end, then let go, and a screenshot of the last frame when asked.
#include "platform/sdl/desktop_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"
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

}  // namespace
}  // namespace quillo::platform::sdl
