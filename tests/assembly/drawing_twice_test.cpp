// Drawing reads the state and writes draw operations only: on every screen, a frame drawn a
// second time draws the same operations and leaves the state as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "apps/quillo-sim/state_json.h"
#include "scales/visual/visual_scale_controller.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "support/app_stage.h"

namespace quillo::assembly {
namespace {

// Opens each listed screen, draws it twice with no frame in between, and compares the two drawings
// as text; state and random generator are then checked against copies taken before the first
// drawing. draw_once calls on_draw itself on a fresh canvas, so no step code runs that could
// change anything between the drawings. describe_ops turns a canvas into one line per operation,
// in drawing order, so a difference shows up as readable text. A field of DrawOp that it leaves
// out is not compared, so new fields have to be added there.
std::string describe_ops(const platform::Canvas& canvas) {
    std::ostringstream out;
    for (const platform::DrawOp& op : canvas.ops()) {
        const platform::TextStyle& s = op.style;
        out << int(op.kind) << ' ' << op.sprite << ' ' << op.picture << ' ' << op.frame << ' ' << op.x << ' '
            << op.y << ' ' << op.x2 << ' ' << op.y2 << ' ' << op.xscale << ' ' << op.yscale << ' ' << op.angle
            << ' ' << op.alpha << ' ' << int(op.color.r) << ',' << int(op.color.g) << ',' << int(op.color.b) << ' '
            << op.outline << ' ' << op.width << " [" << op.text << "] " << int(s.font) << int(s.halign)
            << int(s.valign) << ' ' << int(s.color.r) << ',' << int(s.color.g) << ',' << int(s.color.b) << ' '
            << s.alpha << ' ' << s.wrap_width << ' ' << s.line_sep << ' ' << s.xscale << ' ' << s.yscale << ' '
            << s.angle << '\n';
    }
    return out.str();
}

struct Screen {
    const char* room;
    platform::Os os;
    int status;  // set once the screen is open: a step that draws more
};

class DrawingTwice : public ::testing::TestWithParam<Screen>, protected testing_support::AppStage {
protected:
    int lines = 0;  // in the last drawing
    std::string draw_once() {
        platform::Canvas canvas(store.platform.screen().text_metrics());
        std::vector<engine::Instance*> order;
        for (const auto& p : engine.instances())
            if (!p->destroyed() && p->active() && p->visible) order.push_back(p.get());
        std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
        for (engine::Instance* i : order) i->on_draw(canvas);
        lines = static_cast<int>(std::count_if(canvas.ops().begin(), canvas.ops().end(), [](const platform::DrawOp& op) {
            return op.kind == platform::DrawOp::Kind::line;
        }));
        return describe_ops(canvas);
    }
};

TEST_P(DrawingTwice, DrawsTheSameAndChangesNothing) {
    const Screen& screen = GetParam();
    store.platform.setup.os = screen.os;
    shell::Profile(store.platform).write(shell::settings::firstrunhelp, "shown");
    host.register_rooms();
    engine.start(screen.room);
    frames(30);
    state.status = screen.status;
    frames(2);
    ASSERT_EQ(engine.room(), screen.room);
    const nlohmann::json before = sim::state_json(state);
    const platform::Random chance_before = random;
    const std::string first = draw_once();
    if (screen.status != 0 && screen.os == platform::Os::android) {
        EXPECT_GT(lines, 0) << "the photo mode's marks are drawn";
    }
    EXPECT_EQ(draw_once(), first) << "the second drawing of " << screen.room << " differs";
    EXPECT_EQ(sim::state_json(state), before) << "drawing " << screen.room << " changed the state";
    platform::Random untouched = chance_before, now = random;
    EXPECT_EQ(now.irandom(1'000'000'000), untouched.irandom(1'000'000'000))
        << "drawing " << screen.room << " drew on the random generator";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DrawingTwice,
    ::testing::Values(Screen{shell::rooms::loadroom, platform::Os::android, 0},
                      Screen{shell::rooms::bigbannerroom, platform::Os::android, 0},
                      Screen{shell::rooms::room0, platform::Os::android, 0},
                      Screen{shell::rooms::helproom, platform::Os::android, 0},
                      Screen{shell::rooms::scalesroom, platform::Os::android, 0},
                      Screen{shell::rooms::fakeroom, platform::Os::android, 0},
                      Screen{shell::rooms::uninstallroom, platform::Os::android, 0},
                      // the photo mode's marks, on the first view and on the result
                      Screen{shell::rooms::visualroom, platform::Os::android, 1},
                      Screen{shell::rooms::visualroom, platform::Os::android, 3},
                      Screen{shell::rooms::visualroom, platform::Os::windows, 2}),
    [](const ::testing::TestParamInfo<Screen>& info) {
        // GoogleTest needs a different name for each row; the status keeps the two Android rows of
        // visualroom apart, ending in 1 and 3.
        return std::string(info.param.room) + "_" + platform::os_name(info.param.os) + "_" +
               std::to_string(info.param.status);
    });

}  // namespace
}  // namespace quillo::assembly
