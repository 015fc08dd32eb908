// The common look of image buttons: frame 0 of the button's own picture, still, unrotated and
// opaque, with the chosen overlay frame over it at the same place, scale and tint.
#include "widgets/image_button.h"

#include <gtest/gtest.h>

#include "art/art_table.h"
#include "widget_fixture.h"

namespace quillo::widgets {
namespace {

class plain_button final : public ImageButton {
public:
    explicit plain_button(shell::App& app) : ImageButton(app, "plain_button", "spr_btn_switch") { overlayid = 12; }
};

class BtnParentFixture : public testing::WidgetFixture {
protected:
    void SetUp() override { open_room(); }
};

TEST_F(BtnParentFixture, DrawsItsPictureThenTheOverlayFrameOverIt) {
    auto& button = engine.create<plain_button>(300, 400, app);
    EXPECT_EQ(button.image_speed, 0);
    button.image_index = 3;  // whatever the frame, angle or opacity, the look stays the same
    button.angle = 30;
    button.alpha = 0.5;
    button.xscale = 1.5;
    button.blend = platform::colors::yellow;
    frame();

    std::vector<platform::DrawOp> sprites;
    for (const auto& op : engine.canvas().ops())
        if (op.kind == platform::DrawOp::Kind::sprite) sprites.push_back(op);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].sprite, art::find("spr_btn_switch"));
    EXPECT_EQ(sprites[0].frame, 0);
    EXPECT_EQ(sprites[1].sprite, art::find(kButtonOverlayStrip));
    EXPECT_EQ(sprites[1].frame, 12);
    for (const auto& op : sprites) {
        EXPECT_EQ(op.x, 300);
        EXPECT_EQ(op.y, 400);
        EXPECT_EQ(op.xscale, 1.5);
        EXPECT_EQ(op.angle, 0);
        EXPECT_EQ(op.alpha, 1);
        EXPECT_EQ(op.color, platform::colors::yellow);
    }
}

}  // namespace
}  // namespace quillo::widgets
