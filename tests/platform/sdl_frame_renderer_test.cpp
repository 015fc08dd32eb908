// The renderer that the window and the screenshots share: where ops land on the output and
// how sprites are placed, flipped, framed and stood in for.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "art/art_table.h"
#include "platform/sdl/render/frame_renderer.h"
#include "platform/sdl/render/screenshot.h"
#include "platform/sdl/render/ttf_text_metrics.h"
#include "support/temp_folder.h"

namespace quillo::platform::sdl {
namespace {

namespace fs = std::filesystem;

// A colour as read back from the surface, without alpha. The defaulted comparison is exact in all
// three channels.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
// GoogleTest finds this operator and prints the colours with it when a check fails.
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

// A two-frame 20 x 10 sprite: frame 0 red on its left half and green on its right, frame 1 blue.
constexpr const char* kStripSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='10' viewBox='0 0 40 10'>"
    "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"
    "<rect x='10' y='0' width='10' height='10' fill='#00ff00'/>"
    "<rect x='20' y='0' width='20' height='10' fill='#0000ff'/></svg>";

// Each test draws onto a small surface in memory and probes single pixels. The art folder holds
// one known sprite, so every expected colour follows from the strip above.
class FrameRendererTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;  // one per test: tests run side by side in processes
    void SetUp() override {
        art_dir = folder.path();
        fs::create_directories(art_dir / "svg");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before the strips are created for this folder.
        std::ofstream(art_dir / "svg" / "test_strip.svg") << kStripSvg;
        strips = std::make_unique<SpriteStrips>(art_dir.string());
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        frame = std::make_unique<FrameRenderer>(renderer, *strips);
    }
    void TearDown() override {
        // The frame renderer goes first because it was built on both the SDL renderer and the
        // strips, which are released after it.
        frame.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        strips.reset();
    }
    // Renders ops through a 200 x 100 view at (vx, vy) onto the 200 x 100 surface.
    void render(const platform::Canvas& c, double vx = 0, double vy = 0, const platform::Sprite* backdrop = nullptr) {
        // The view is as large as the output, so the scale is 1 and a room point lands at (x - vx,
        // y - vy). The background is a colour no test draws with, so finding it at a pixel means
        // nothing was drawn there.
        FrameScene scene{&c.ops(), vx, vy, 200, 100, backdrop, platform::Color{10, 20, 30}};
        frame->render(scene, SDL_Rect{0, 0, 200, 100}, nullptr);
        SDL_RenderPresent(renderer);
    }
    Rgb at(int x, int y) const {
        // The pitch is in bytes and a pixel takes four of them. With 800 bytes to a row, at(15,
        // 15) reads element 15 * 800 / 4 + 15 = 3015.
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        return {r, g, b};
    }

    fs::path art_dir;
    std::unique_ptr<SpriteStrips> strips;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frame;
    platform::FixedTextMetrics metrics;
    // Its name matches the file written in SetUp. The two 20 x 10 frames lie side by side in the
    // 40 pixel wide picture, and the origin is the top left corner.
    const art::Sprite sprite{"test_strip", 20, 10, 0, 0, 2};
};

TEST_F(FrameRendererTest, RoomCoordinatesAreSeenThroughTheView) {
    platform::Canvas c(metrics);
    // Less the view's corner at (100, 50), this covers 10 to 20 both ways on the output, so (15,
    // 15) is well inside it and (5, 5) outside.
    c.rect(110, 60, 120, 70, platform::Color{255, 255, 0});
    render(c, 100, 50);
    EXPECT_EQ(at(15, 15), (Rgb{255, 255, 0})) << "a rect at room (110, 60) seen from a view at (100, 50)";
    EXPECT_EQ(at(5, 5), (Rgb{10, 20, 30})) << "the background colour fills the rest";
}

TEST_F(FrameRendererTest, AlphaBlendsOverWhatIsBelow) {
    platform::Canvas c(metrics);
    c.rect(0, 0, 50, 50, platform::Color{255, 255, 255});
    c.rect(0, 0, 50, 50, platform::Color{0, 0, 0}, 0.5);
    render(c);
    const Rgb got = at(10, 10);
    // Half-covering black over white gives 255 * 0.5 = 127.5, and the tolerance allows for
    // rounding either way.
    EXPECT_NEAR(got.r, 128, 2) << got;
    EXPECT_NEAR(got.g, 128, 2) << got;
}

TEST_F(FrameRendererTest, SpritesArePlacedByOriginFlippedAndFramed) {
    struct {
        const char* what;
        int frame;
        double x, xscale;
        int probe_x, probe_y;
        Rgb expected;
    } cases[] = {
        {"frame 0 left half", 0, 50, 1, 52, 5, {255, 0, 0}},
        {"frame 0 right half", 0, 50, 1, 67, 5, {0, 255, 0}},
        {"mirrored: the left half lies just left of the origin", 0, 50, -1, 45, 5, {255, 0, 0}},
        {"mirrored: the right half further left", 0, 50, -1, 35, 5, {0, 255, 0}},
        {"mirrored: nothing right of the origin", 0, 50, -1, 55, 5, {10, 20, 30}},
        {"frame 1", 1, 50, 1, 55, 5, {0, 0, 255}},
        {"frame 3 wraps to frame 1", 3, 50, 1, 55, 5, {0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own canvas, and the background must cover what the last case drew. The
        // probe at (55, 5) for "nothing right of the origin" depends on that, since the first case
        // painted it red.
        platform::Canvas canvas(metrics);
        canvas.sprite(&sprite, c.frame, c.x, 0, c.xscale, 1);
        render(canvas);
        EXPECT_EQ(at(c.probe_x, c.probe_y), c.expected);
    }
    // Turned a quarter counter-clockwise about its origin at (50, 50), the sprite's first
    // column lies along y = 50 going up: the red half stands above the origin.
    platform::Canvas turned(metrics);
    // A sprite point (dx, dy) lands at (50 + dy, 50 - dx). The probe (55, 45) is therefore the
    // sprite's (5, 5), in the red half, and (55, 35) is its (15, 5), in the green.
    turned.sprite(&sprite, 0, 50, 50, 1, 1, 90);
    render(turned);
    EXPECT_EQ(at(55, 45), (Rgb{255, 0, 0})) << "red above and right of the origin";
    EXPECT_EQ(at(55, 35), (Rgb{0, 255, 0})) << "green further up";
}

TEST_F(FrameRendererTest, TintMultipliesTheSpriteColours) {
    platform::Canvas c(metrics);
    c.sprite(&sprite, 1, 0, 0, 1, 1, 0, platform::Color{255, 0, 0});  // blue tinted red: black
    render(c);
    // The channels multiply to 0 * 255, 0 * 0 and 255 * 0. Black also differs from the background,
    // so the check shows that the sprite was drawn at all.
    EXPECT_EQ(at(5, 5), (Rgb{0, 0, 0}));
}

TEST_F(FrameRendererTest, ASpriteWithoutItsPictureDrawsALabelledPlaceholder) {
    // Placed at (100, 50) with its origin at (50, 30), its box runs from 50 to 150 across and 20
    // to 80 down, the limits of the loops below.
    const art::Sprite missing{"no_such_picture", 100, 60, 50, 30, 1};
    platform::Canvas c(metrics);
    c.sprite(&missing, 0, 100, 50);
    render(c);
    EXPECT_FALSE(strips->has_source(missing));
    int changed = 0;
    for (int x = 50; x < 150; ++x)
        for (int y = 20; y < 80; ++y) changed += at(x, y) != Rgb{10, 20, 30};
    // More than half of the box's 6000 pixels must differ from the background, which leaves the
    // placeholder's exact look open.
    EXPECT_GT(changed, 100 * 60 / 2) << "the placeholder should cover its box";
    EXPECT_EQ(at(20, 50), (Rgb{10, 20, 30})) << "and nothing outside it";
}

TEST(Screenshot, WritesTheFramePngAtOneRoomPixelPerPixel) {
    std::vector<platform::DrawOp> ops;
    testing_support::TempFolder folder;
    const fs::path file = folder.path() / "screenshot.png";
    // With no ops, the picture is only the backdrop. The test checks that the file loads and has
    // the view's size, not its colours.
    ASSERT_TRUE(save_screenshot(FrameScene{&ops, 0, 0, 640, 1137, art::find("bg_classic"), platform::colors::black}, file.string()));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    // Stops the test here if the file could not be loaded, as the lines below read through the
    // pointer.
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 640);
    EXPECT_EQ(png->h, 1137);
    SDL_FreeSurface(png);
}

TEST(TtfTextMetrics, MeasuresWithTheFontsDeterministically) {
    const platform::TextMetrics& m = shared_text_metrics();
    // Checked before any measuring, so missing fonts are named as the cause instead of showing up
    // as odd widths.
    ASSERT_NE(shared_ttf_metrics(), nullptr) << "the DejaVu fonts should be installed for the tests";
    const double w = m.line_width(platform::Font::normal, "Calibrated!");
    EXPECT_GT(w, 100);
    EXPECT_LT(w, 200);
    // Compared without a tolerance, so even a slight drift between two measurements of the same
    // text fails.
    EXPECT_EQ(m.line_width(platform::Font::normal, "Calibrated!"), w) << "the same text measures the same";
    EXPECT_GT(m.line_width(platform::Font::large, "Calibrated!"), w) << "a larger font is wider";
    EXPECT_EQ(m.line_width(platform::Font::normal, ""), 0);
    EXPECT_GT(m.line_height(platform::Font::readout), m.line_height(platform::Font::small));
}

}  // namespace
}  // namespace quillo::platform::sdl
