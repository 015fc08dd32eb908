// The desktop notes each fault the app reports once on standard error and goes on.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/sdl_platform.h"
#include "support/temp_folder.h"

namespace quillo::platform::sdl {
namespace {

TEST(SdlFaultReport, EachFaultIsPrintedOnce) {
    testing_support::TempFolder folder;
    SdlSetup setup;
    setup.data_dir = folder.path().string();
    setup.use_sensor = false;
    SdlPlatform platform(setup, nullptr);
    ::testing::internal::CaptureStderr();
    platform.system().report_fault("unknown room 'fakeroom'");
    platform.system().report_fault("unknown room 'fakeroom'");
    platform.system().report_fault("unknown picture 'spr_nothing'");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quillo: fault: unknown room 'fakeroom'\nquillo: fault: unknown picture 'spr_nothing'\n");
}

TEST(SdlFaultReport, ASettingsFileTheAppMayNotReplaceIsSaidOnce) {
    testing_support::TempFolder folder;
    folder.write("Profile.ini", "[User]\n");
    std::filesystem::permissions(folder.path() / "Profile.ini", std::filesystem::perms(0444));
    SdlSetup setup;
    setup.data_dir = folder.path().string();
    setup.use_sensor = false;
    SdlPlatform platform(setup, nullptr);
    ::testing::internal::CaptureStderr();
    platform.storage().read_kept_file("Profile.ini", 1000);
    platform.storage().write_kept_file("Profile.ini", "[User]\nunits=Ounce\n");
    platform.storage().read_kept_file("Profile.ini", 1000);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Profile.ini"), std::string::npos) << said;
    EXPECT_EQ(said.find("Profile.ini"), said.rfind("Profile.ini")) << "said more than once: " << said;
}

}  // namespace
}  // namespace quillo::platform::sdl
