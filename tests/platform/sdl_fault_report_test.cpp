// The desktop notes each fault the app reports once on standard error and goes on.
#include <gtest/gtest.h>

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
    platform.report_fault("unknown room 'fakeroom'");
    platform.report_fault("unknown room 'fakeroom'");
    platform.report_fault("unknown picture 'spr_nothing'");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quillo: fault: unknown room 'fakeroom'\nquillo: fault: unknown picture 'spr_nothing'\n");
}

}  // namespace
}  // namespace quillo::platform::sdl
