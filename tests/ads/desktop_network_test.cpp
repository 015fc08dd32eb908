// The app on the desktop platform against tools/maker-server on 127.0.0.1: boot's ads
// configuration request and its reply, and the interstitial's download of the bottom-banner
// picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "assembly/host.h"
#include "maker_server_process.h"
#include "platform/native/disk_files.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/picture_store.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/app.h"
#include "shell/profile.h"
#include "support/temp_folder.h"

namespace quillo::ads {
namespace {

class DesktopNetwork : public ::testing::Test {
protected:
    void launch(const std::vector<std::string>& server_options) {
        server = std::make_unique<testing::MakerServerProcess>(server_options);
        if (!server->up()) GTEST_SKIP() << "python3 and tools/maker-server are needed";
        platform::sdl::SdlSetup setup;
        setup.os = platform::Os::android;
        setup.data_dir = folder.path().string();
        setup.use_sensor = false;
        sdl = std::make_unique<platform::sdl::SdlPlatform>(setup, nullptr);
        { shell::Profile ini(*sdl); ini.write_string("User", "firstrunhelp", "shown"); }
        shell::Config config;
        config.server = config.site = server->base();
        host = std::make_unique<assembly::Host>(*sdl, config);
        engine = &host->engine();
        state = &host->state();
        host->launch();
    }
    bool run_until(const std::function<bool()>& done) {
        return testing::pump_until([this] { host->frame(); }, done);
    }

    // Members are destroyed from the last to the first: host goes before the platform it was built
    // on, and the server and the folder outlast both.
    testing_support::TempFolder folder;
    std::unique_ptr<testing::MakerServerProcess> server;
    std::unique_ptr<platform::sdl::SdlPlatform> sdl;
    std::unique_ptr<assembly::Host> host;
    engine::Engine* engine = nullptr;
    shell::AppState* state = nullptr;
};

TEST_F(DesktopNetwork, BootReadsTheAdsConfiguration) {
    launch({"--ads-reply", "both"});
    ASSERT_TRUE(run_until([this] { return engine->room() == "bigbannerroom"; })) << "boot never moved on";
    EXPECT_EQ(state->usevideoads, 1) << "the reply \"usevids|cookieson\" asks for video ads";
    EXPECT_EQ(state->usecookies, 1) << "and for cookies";
    // The prefix stops at "rnd=" because the value after it is left open.
    EXPECT_TRUE(server->saw_request("GET /quillo/quillo.php?usevids=check&rnd="));
}

TEST_F(DesktopNetwork, TheInterstitialDownloadsTheBannerPicture) {
    launch({});
    ASSERT_TRUE(run_until([this] { return state->spr_addynamic != 0; })) << "no picture arrived";
    int w = 0, h = 0;
    ASSERT_TRUE(sdl->pictures().picture_size(state->spr_addynamic, w, h));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 50);
    EXPECT_EQ(state->usevideoads, 0) << "the reply \"ads=web\" holds neither keyword";
    EXPECT_TRUE(server->saw_request("GET /appads/ads/VML_320_AD1.jpg"));

    // The picture is the one drawn with its words by tools/maker-server/draw_banner.py.
    platform::sdl::PictureStore drawn;
    const auto bytes = platform::native::read_whole_file(std::string(QUILLO_SOURCE_DIR) + "/tools/maker-server/VML_320_AD1.jpg");
    ASSERT_TRUE(bytes) << "tools/maker-server/VML_320_AD1.jpg is missing";
    const int file = drawn.add(platform::sdl::decode_bounded(*bytes, platform::common::photo_limits()));
    ASSERT_NE(file, 0);
    const SDL_Surface* want = drawn.picture_surface(file);
    const SDL_Surface* got = sdl->picture_store().picture_surface(state->spr_addynamic);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->format->format, want->format->format);
    ASSERT_EQ(got->pitch, want->pitch);
    EXPECT_EQ(std::memcmp(got->pixels, want->pixels, static_cast<std::size_t>(want->pitch) * want->h), 0)
        << "the server hands out another picture than the drawn banner";
}

}  // namespace
}  // namespace quillo::ads
