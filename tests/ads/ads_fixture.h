// The real runtime on the headless platform with the house-ad pieces: a bare main screen
// (room0, 3840 wide, holding only what a test puts on it) and the real interstitial screen.
// Touches are given in view coordinates, as a finger.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ads/ads.h"
#include "engine/engine.h"
#include "shell/app.h"
#include "support/app_stage.h"

namespace quillo::ads::testing {

class AdsFixture : public ::testing::Test, protected testing_support::AppStage {
protected:
    platform::headless::HeadlessPlatform& platform = store.platform;

    void SetUp() override {
        engine.register_room("room0", [](engine::Engine&) {}, 3840);
        engine.register_room("bigbannerroom", [this](engine::Engine&) { build_bigbannerroom(app); });
    }
    void open(const std::string& room) { engine.start(room); }

    template <class T>
    int count() const {
        int n = 0;
        engine.for_each<T>([&n](T&) { ++n; });
        return n;
    }
    // Sprite operations of the last frame that drew the named picture.
    int drawn(std::string_view sprite_name) const {
        int n = 0;
        for (const auto& op : engine.canvas().ops())
            if (op.kind == platform::DrawOp::Kind::sprite && op.sprite && op.sprite->name == sprite_name) ++n;
        return n;
    }
    std::string last_opened() const { return platform.opened().empty() ? "" : platform.opened().back().url; }
};

}  // namespace quillo::ads::testing
