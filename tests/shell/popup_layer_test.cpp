// An open pop-up owns the screen: a press and release on any other object of the main screen
// or of the survey screen reaches nothing behind it, while the pop-up itself hears them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/quillo-sim/state_json.h"
#include "shell/popup.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "support/app_stage.h"

namespace quillo::shell {
namespace {

// A pop-up that only counts the touches it hears.
class quiet_popup final : public Popup {
public:
    explicit quiet_popup(App& app) : Popup(app, "quiet_popup", "spr_ratemedialog") {}
    void on_global_press() override { ++presses; }
    void on_global_release() override { ++releases; }
    int presses = 0, releases = 0;
};

class PopupLayer : public ::testing::TestWithParam<const char*>, protected testing_support::AppStage {
protected:
    // Everything a touch that reached an object could change.
    nlohmann::json trace() {
        const auto& p = store.platform;
        nlohmann::json out;
        out["state"] = sim::state_json(state);
        out["ini"] = store.platform.storage().read_file("Profile.ini").value_or("");
        out["room"] = engine.room();
        out["view"] = engine.view.x;
        out["opened"] = p.opened().size();
        out["sounds"] = p.sounds().size();
        out["vibrations"] = p.vibrations().size();
        out["dialogs"] = p.open_dialogs().size();
        out["requested"] = p.requested().size();
        // Where each object stands across (the top banner slides on its own, up and down).
        for (const auto& i : engine.instances())
            if (i->name() != "quiet_popup") out["instances"].push_back({i->name(), i->x, i->visible});
        return out;
    }
};

TEST_P(PopupLayer, TouchesOnEveryObjectBehindItReachNone) {
    Profile(store.platform).write(settings::firstrunhelp, "shown");
    host.register_rooms();
    engine.start(GetParam());
    frames(90);  // openings and pictures settle
    ASSERT_EQ(engine.room(), GetParam());
    auto& popup = engine.create<quiet_popup>(engine.view.x + 320, engine.view.h / 2, app);
    frames(2);
    std::vector<const engine::Instance*> behind;
    for (const auto& i : engine.instances())
        if (i.get() != &popup && !i->destroyed() && i->bbox().right > i->bbox().left) behind.push_back(i.get());
    ASSERT_FALSE(behind.empty());
    for (const engine::Instance* inst : behind) {
        EXPECT_FALSE(engine.touches_reach(*inst)) << inst->name() << " would hear touches behind the pop-up";
        const engine::Box b = inst->bbox();
        const double vx = (b.left + b.right) / 2 - engine.view.x, vy = (b.top + b.bottom) / 2 - engine.view.y;
        const nlohmann::json before = trace();
        const std::string name = inst->name();
        press(vx, vy);
        frames(5);
        release(vx, vy);
        frames(5);
        EXPECT_EQ(nlohmann::json::diff(before, trace()), nlohmann::json::array())
            << "a touch on " << name << " reached it behind the pop-up";
    }
    EXPECT_EQ(popup.presses, static_cast<int>(behind.size()));
    EXPECT_EQ(popup.releases, static_cast<int>(behind.size()));
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupLayer, ::testing::Values(rooms::room0, rooms::uninstallroom));

TEST(PopupLayerRule, TheNewestOpenPopupAndItsPartsAloneHearTouches) {
    testing_support::AppStage stage;
    stage.engine.register_room("stage", [](engine::Engine&) {});
    stage.engine.start("stage");
    auto& behind = stage.engine.create<quiet_popup>(100, 100, stage.app);
    auto& front = stage.engine.create<quiet_popup>(300, 300, stage.app);
    auto& part = stage.engine.create<quiet_popup>(500, 500, stage.app);
    stage.engine.close_popup(part);
    part.part_of = &front;
    stage.tap(10, 10);
    EXPECT_EQ(behind.presses, 0);
    EXPECT_EQ(front.presses, 1);
    EXPECT_EQ(part.presses, 1);
    stage.engine.destroy(front);
    stage.tap(10, 10);
    EXPECT_EQ(behind.presses, 1) << "the older pop-up owns the touches once the newer is gone";
    EXPECT_EQ(part.presses, 1);
}

}  // namespace
}  // namespace quillo::shell
