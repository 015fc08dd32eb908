// The converter page's heading, drawn by its back button, stays clear of the top banner when a
// list choice or a dialog answer brings the banner back over the page.
#include <gtest/gtest.h>

#include "shell/house_ads.h"
#include "shell/rooms.h"
#include "support/app_stage.h"

namespace quillo::shell {
namespace {

constexpr double kConverterPage = 1280;

const platform::DrawOp* heading(const engine::Engine& engine) {
    for (const auto& op : engine.canvas().ops())
        if (op.kind == platform::DrawOp::Kind::text && op.text == "Weight Conversion:") return &op;
    return nullptr;
}

TEST(ConverterHeading, StaysClearOfTheBannerWhetherItIsUpOrNot) {
    testing_support::AppStage stage;
    stage.host.register_rooms();
    stage.engine.start(rooms::helproom);
    stage.engine.view.x = kConverterPage;
    ads_hide(stage.app);
    stage.frames(5);
    const platform::DrawOp* alone = heading(stage.engine);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->y, 40) << "without a banner the heading keeps its place";

    ads_show(stage.app);  // as a list choice does
    stage.frames(30);
    const engine::Instance* banner = nullptr;
    for (const auto& p : stage.engine.instances())
        if (p->name() == "adob") banner = p.get();
    ASSERT_NE(banner, nullptr);
    const platform::DrawOp* shown = heading(stage.engine);
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(shown->y, banner->bbox().bottom) << "the heading's top is under the banner's bottom edge";
}

}  // namespace
}  // namespace quillo::shell
