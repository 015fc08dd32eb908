// A new port starts from the null backend: the app must boot and keep running on it, and every
// asynchronous call must come back answered, or a port's first run would hang on a boot screen.
#include "platform/null/null_platform.h"

#include <gtest/gtest.h>

#include <vector>

#include "assembly/host.h"
#include "platform/view.h"
#include "support/temp_folder.h"

namespace quillo::platform::null {
namespace {

TEST(NullPlatform, TheAppBootsAndRunsOnIt) {
    testing_support::TempFolder folder;
    NullPlatform platform(Os::android, folder.path().string());
    auto app = assembly::Host::launched(platform);
    for (int i = 0; i < 10 * kFrameRate && !app->ended(); ++i) {
        app->frame();
    }
    EXPECT_FALSE(app->ended());
    EXPECT_EQ(app->frame_count(), 10 * kFrameRate);
    ASSERT_NE(app->scene().ops, nullptr);
    EXPECT_FALSE(app->scene().ops->empty()) << "the screen draws something";
}

TEST(NullPlatform, EveryAsynchronousCallIsAnsweredUnderItsHandle) {
    testing_support::TempFolder folder;
    NullPlatform platform(Os::android, folder.path().string());
    const std::vector<Handle> asked{platform.dialogs().show_question("Sure?"), platform.dialogs().get_number("Weight", "2.50"),
                                    platform.network().http_get("http://example.invalid/"),
                                    platform.network().download_picture("http://example.invalid/a.png")};
    std::vector<Answer> answers;
    platform.events().take_answers(answers);
    ASSERT_EQ(answers.size(), asked.size());
    for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(answers[i].handle, asked[i]);
    // Nothing is served, so nothing succeeds.
    for (std::size_t i : {0, 1}) EXPECT_FALSE(std::get<DialogAnswer>(answers[i].body).ok);
    EXPECT_FALSE(std::get<HttpReply>(answers[2].body).ok);
    EXPECT_FALSE(std::get<PictureReply>(answers[3].body).ok);
}

}  // namespace
}  // namespace quillo::platform::null
