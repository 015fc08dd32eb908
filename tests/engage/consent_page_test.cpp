// The accept button outside the first-run hand-over: no interstitial, the view slides home.
#include "engage/consent_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/app.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "support/app_stage.h"

namespace quillo::engage {
namespace {

class PolicyAccept : public ::testing::Test, protected testing_support::AppStage {
protected:

    void SetUp() override { host.register_rooms(); }
    // Frames until the view stops moving; the view's x after each frame that moved it.
    std::vector<double> slide_positions(int max_frames) {
        std::vector<double> seen;
        double last = engine.view.x;
        for (int i = 0; i < max_frames; ++i) {
            frame();
            if (engine.view.x != last) seen.push_back(last = engine.view.x);
        }
        return seen;
    }
    void press_accept() {
        auto* accept = engine.find<ConsentAcceptButton>();
        ASSERT_NE(accept, nullptr);
        store.platform.push_input({platform::InputEvent::Kind::press, accept->x - engine.view.x, accept->y});
        frame();
    }
};

TEST_F(PolicyAccept, AcceptOutsideTheFirstRunSlidesBackInSteps) {
    state.prevroom = "room0";
    engine.start("helproom");
    ASSERT_EQ(slide_positions(30), (std::vector<double>{100, 200, 300, 400, 500, 600, 640}));

    ASSERT_EQ(engine.find_named("adob"), nullptr) << "no banner expected on the consent page";
    press_accept();
    EXPECT_EQ(engine.room(), "helproom");
    EXPECT_NE(engine.find_named("adob"), nullptr) << "the banner expected up for the help page";
    EXPECT_EQ(slide_positions(30), (std::vector<double>{512, 384, 256, 128, 0}));

    shell::Profile ini(store.platform);
    EXPECT_EQ(ini.read_string("User", "firstrunhelp", "show"), "shown");
    EXPECT_EQ(state.firstrunhelp, "show") << "the field waits for the main screen to read the file";
}

TEST_F(PolicyAccept, AcceptAfterTheFirstRunHandOverGoesToTheInterstitial) {
    state.prevroom = "bigbannerroom";
    engine.start("helproom");
    slide_positions(30);

    press_accept();
    EXPECT_EQ(engine.room(), "bigbannerroom");
    EXPECT_EQ(store.platform.vibrations(), (std::vector<int>{38}));
    EXPECT_EQ(store.platform.sounds(), (std::vector<std::string>{"click"}));
}

}  // namespace
}  // namespace quillo::engage
