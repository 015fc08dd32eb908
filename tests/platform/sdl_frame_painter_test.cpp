// The window's painter: a frame repainted only where it changed must equal, pixel for pixel,
// the same frame painted whole; a still frame paints nothing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/quillo-sim/simulation.h"
#include "platform/sdl/frame_painter.h"
#include "support/temp_folder.h"

namespace quillo::platform::sdl {
namespace {

// The window's output: a 450 x 800 software surface with the view letterboxed in it.
struct Output {
    // The software renderer draws into the surface's own memory, so pixels() can read the result
    // without a window. The painter is built last because it takes both the renderer and the frame
    // renderer.
    Output() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        frames = std::make_unique<FrameRenderer>(renderer);
        painter = std::make_unique<FramePainter>(renderer, *frames);
    }
    // Takes things down in the reverse order of building. The two resets are needed because
    // members are destroyed only after this body, when the SDL renderer they were built on would
    // already be gone.
    ~Output() {
        painter.reset();
        frames.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    FramePainter::Painted paint(const FrameScene& scene, const std::vector<platform::DrawOp>& layers) {
        const FramePainter::Painted p = painter->paint(scene, layers, Letterbox::fit(450, 800, scene.view_w, scene.view_h),
                                                       nullptr);
        // SDL may hold drawing calls back in a batch. Presenting carries them out, so the surface
        // is up to date when pixels() copies it.
        SDL_RenderPresent(renderer);
        return p;
    }
    std::vector<Uint32> pixels() const {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        // The pitch is the length of a row in bytes, so a quarter of it is the row's length in
        // 32-bit pixels, including any padding at its end.
        return std::vector<Uint32>(p, p + surface->pitch / 4 * surface->h);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frames;
    std::unique_ptr<FramePainter> painter;
};

// One scene to replay: the reach script runs once, then the step script runs before each of the
// following paints.
struct Case {
    const char* name;
    const char* reach;  // the scenario up to the first frame painted
    const char* step;   // what happens before each following frame
    int steps;
};

// Runs ahead of each case's reach script, so all the cases start from the same settings in room0.
const char* kMain = "ini User firstrunhelp shown\nini User disableads 1\nini User calfactor 500\n"
                    "ini User showuninstallreason 0\nnetwork down\nstart\nuntil-room room0 600\nframes 30\n";

const Case kCases[] = {
    {"a tilting reading", "tap @btn_start\nuntil-room scalesroom 600\nframes 30\n", "tilt 0.0$\nframes 1\n", 12},
    {"a pulsing dialog", "tap @btn_exit\nframes 2\n", "frames 1\n", 20},
    {"the selector knob dragged", "press @selector_knob\nframes 1\n", "move @selector_knob 0 9\nframes 1\n", 10},
};

// GoogleTest builds a new fixture for each case, so each simulation has its own data folder. What
// it writes to err is shown when a script fails.
class FramePainterTest : public ::testing::TestWithParam<Case> {
protected:
    testing_support::TempFolder folder;
    std::ostringstream out, err;
};

// The scene keeps a pointer to the ops, not a copy, so the vector passed in must outlive the
// scene.
FrameScene scene_of(const engine::Engine& e, const std::vector<platform::DrawOp>& ops) {
    return FrameScene{&ops, e.view.x, e.view.y, e.view.w, e.view.h, e.backdrop_picture(), e.background};
}

// One output is carried through all the frames, repainting parts where it can. At the end a
// second, new output paints only the last frame, and the two must match in every pixel.
TEST_P(FramePainterTest, APartRepaintedEqualsTheWholeFrame) {
    const Case& c = GetParam();
    sim::Simulation run(folder.path().string(), out, err);
    std::istringstream reach(std::string(kMain) + c.reach);
    ASSERT_EQ(run.run(reach), sim::Outcome::ok) << err.str();
    const std::vector<platform::DrawOp> none;
    Output partly;
    // A new painter has no earlier frame to compare with, so its first paint must be whole.
    ASSERT_EQ(partly.paint(scene_of(*run.engine(), run.engine()->canvas().ops()), none), FramePainter::Painted::whole);
    int parts = 0;
    for (int i = 0; i < c.steps; ++i) {
        // "$" in a step stands for the step's number (0 to 9, again and again).
        const std::string_view step = c.step;
        const std::size_t at = step.find('$');
        // For example, "tilt 0.0$" becomes "tilt 0.03" when i is 3, and "tilt 0.00" again when i
        // is 10. A step without the sign runs unchanged.
        std::istringstream next(at == step.npos ? std::string(step)
                                                : std::string(step.substr(0, at)) + char('0' + i % 10) +
                                                      std::string(step.substr(at + 1)));
        ASSERT_EQ(run.run(next), sim::Outcome::ok) << err.str();
        const std::vector<platform::DrawOp> ops = run.engine()->canvas().ops();
        if (partly.paint(scene_of(*run.engine(), ops), none) == FramePainter::Painted::part) ++parts;
    }
    // Without this check, a painter that repainted everything each time would pass the comparison
    // below.
    EXPECT_GT(parts, 0) << c.name << ": some frames should have been repainted in part";

    // The output as painted in parts, to look at.
    if (const char* shots = std::getenv("QUILLO_SHOTS")) {
        std::string name = c.name;
        // Makes the case name fit for a file name: "a tilting reading" gives
        // window-in-parts-a-tilting-reading.png.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
        IMG_SavePNG(partly.surface, (std::string(shots) + "/window-in-parts-" + name + ".png").c_str());
    }
    // Comparing only the last frame also covers earlier ones in part, because anything a partial
    // repaint left behind stays on the first output until something paints over it.
    Output whole;
    const std::vector<platform::DrawOp> ops = run.engine()->canvas().ops();
    ASSERT_EQ(whole.paint(scene_of(*run.engine(), ops), none), FramePainter::Painted::whole);
    const std::vector<Uint32> a = partly.pixels(), b = whole.pixels();
    // The size of the vector stands for "no difference found yet", as no pixel has that index.
    std::size_t differ = 0, first = a.size();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            ++differ;
            if (first == a.size()) first = i;
        }
    // Turns an index back into a position: with 450 pixels to a row, index 1000 is column 100 of
    // row 2.
    const int pitch = partly.surface->pitch / 4;
    EXPECT_EQ(differ, 0u) << c.name << ": " << differ << " pixels differ from the whole frame, the first at ("
                          << (first % pitch) << ", " << (first / pitch) << ")";
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePainterTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "a pulsing dialog" becomes a_pulsing_dialog.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Walks through the painter's three results in turn: whole at first, nothing for the same frame,
// whole again after forget(), and part once a rectangle is added.
TEST(FramePainterStill, AFrameDrawnAsTheLastPaintsNothingAndAForgottenOnePaintsAll) {
    platform::FixedTextMetrics metrics;
    platform::Canvas c(metrics);
    c.rect(10, 10, 50, 50, platform::colors::red);
    const std::vector<platform::DrawOp> none;
    Output o;
    // The scene points at the canvas's own list of ops, so the rectangle added further down is
    // seen without building the scene again.
    const FrameScene scene{&c.ops(), 0, 0, 640, 1137, nullptr, platform::colors::black};
    EXPECT_EQ(o.paint(scene, none), FramePainter::Painted::whole);
    EXPECT_EQ(o.paint(scene, none), FramePainter::Painted::nothing);
    o.painter->forget();
    EXPECT_EQ(o.paint(scene, none), FramePainter::Painted::whole);
    c.rect(100, 100, 120, 120, platform::colors::yellow);
    EXPECT_EQ(o.paint(scene, none), FramePainter::Painted::part);
    ASSERT_EQ(o.painter->last_boxes().size(), 1u);
    // The new rectangle is 20 units wide in the room. A box that also took in the red one would
    // span x from 10 to 120 and break this limit.
    EXPECT_LT(o.painter->last_boxes()[0].w, 30) << "only the new rectangle's box is repainted";
}

}  // namespace
}  // namespace quillo::platform::sdl
