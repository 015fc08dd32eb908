// The window's input routing: the letterbox undone, keys mapped, and everything going to an
// open dialog instead of the app. Synthetic SDL events; no display needed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <variant>

#include "platform/sdl/input_router.h"

namespace quillo::platform::sdl {
namespace {

using platform::InputEvent;

// SDL keeps motion and button events in different members of one union, so the coordinates must go
// into the one that fits the type. They are window points, not pixels, and the button is ignored
// for motion.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

class InputRouterTest : public ::testing::Test {
protected:
    InputRouterTest() : platform(setup(), nullptr), router(platform) {
        // A 400 x 800 window (HiDPI: 800 x 1600 pixels) showing the 640 x 1137 view letterboxed.
        box = Letterbox::fit(800, 1600, 640, 1137);
        router.set_geometry(box, 400, 800, 2.0);
    }
    static SdlSetup setup() {
        SdlSetup s;
        s.data_dir = std::filesystem::temp_directory_path().string();
        s.use_sensor = false;
        return s;
    }
    std::vector<InputEvent> taken() {
        std::vector<InputEvent> out;
        platform.events().take_input(out);
        return out;
    }
    // The window point where a view point lands.
    int wx(double vx) const { return static_cast<int>((box.x + vx * box.scale) / 2); }
    int wy(double vy) const { return static_cast<int>((box.y + vy * box.scale) / 2); }

    // Must stay before router, which is built from it. The member shares its name with the
    // namespace, but platform:: still means the namespace, since a name before :: is never looked
    // up as a variable.
    SdlPlatform platform;
    InputRouter router;
    Letterbox box;
};

TEST_F(InputRouterTest, MouseBecomesTouchInViewCoordinates) {
    router.handle(mouse(SDL_MOUSEMOTION, wx(100), wy(100)));  // hovering is no touch
    router.handle(mouse(SDL_MOUSEBUTTONDOWN, wx(320), wy(568)));
    router.handle(mouse(SDL_MOUSEMOTION, wx(330), wy(600)));
    router.handle(mouse(SDL_MOUSEBUTTONUP, wx(330), wy(600)));
    router.handle(mouse(SDL_MOUSEBUTTONDOWN, wx(40), wy(40), SDL_BUTTON_RIGHT));
    const auto got = taken();
    // Five events went in and four come out: the first motion had no button down, so it is
    // dropped.
    ASSERT_EQ(got.size(), 4u);
    const InputEvent::Kind kinds[] = {InputEvent::Kind::press, InputEvent::Kind::move, InputEvent::Kind::release,
                                      InputEvent::Kind::right_press};
    const double xs[] = {320, 330, 330, 40}, ys[] = {568, 600, 600, 40};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, kinds[i]) << "event " << i;
        EXPECT_NEAR(got[i].x, xs[i], 2) << "event " << i;
        EXPECT_NEAR(got[i].y, ys[i], 2) << "event " << i;
    }
}

TEST_F(InputRouterTest, KeysMapToEscapeBackAndTilt) {
    router.handle(key(SDLK_ESCAPE));
    router.handle(key(SDLK_BACKSPACE));
    router.handle(key(SDLK_AC_BACK));
    router.handle(key(SDLK_UP));
    router.handle(key(SDLK_UP, KMOD_LSHIFT));
    router.handle(key(SDLK_DOWN));
    const auto got = taken();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, InputEvent::Kind::key_escape);
    EXPECT_EQ(got[1].kind, InputEvent::Kind::key_back);
    EXPECT_EQ(got[2].kind, InputEvent::Kind::key_back);
    EXPECT_DOUBLE_EQ(platform.tilt().tilt_y(), 0.10) << "0.01 + 0.1 - 0.01";
    EXPECT_EQ(platform.tilt_source().label(), "tilt 0.10");
}

TEST_F(InputRouterTest, TabAndSpaceStayInAnOpenDialogAndReachNothingBehindIt) {
    platform.overlay().open(7, platform::DialogKind::question, "Sure?");
    router.handle(key(SDLK_TAB));
    EXPECT_EQ(platform.overlay().focused_button(), 0) << "Tab moved to No";
    router.handle(key(SDLK_TAB, KMOD_LSHIFT));
    router.handle(key(SDLK_TAB, KMOD_LSHIFT));
    router.handle(key(SDLK_LEFT));
    EXPECT_EQ(platform.overlay().focused_button(), 0) << "round again to No";
    router.handle(key(SDLK_SPACE));
    EXPECT_FALSE(platform.overlay().active()) << "Space pressed No";
    std::vector<platform::Answer> answers;
    platform.overlay().take_answers(answers);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(std::get<platform::DialogAnswer>(answers[0].body).ok);
    std::vector<platform::FocusInput> focus;
    platform.events().take_focus_input(focus);
    EXPECT_TRUE(focus.empty()) << "nothing for the app's focus behind the dialog";
    EXPECT_TRUE(taken().empty());
}

TEST_F(InputRouterTest, TabEnterSpaceAndArrowsMoveTheKeyboardFocus) {
    using platform::FocusKey;
    std::vector<platform::FocusInput> focus;
    const auto keys = [&] {
        focus.clear();
        platform.events().take_focus_input(focus);
        std::vector<FocusKey> out;
        for (const auto& f : focus) out.push_back(f.key);
        return out;
    };
    for (SDL_Keycode k : {SDLK_TAB, SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_LEFT, SDLK_RIGHT}) router.handle(key(k));
    router.handle(key(SDLK_TAB, KMOD_LSHIFT));
    EXPECT_EQ(keys(), (std::vector<FocusKey>{FocusKey::next, FocusKey::activate, FocusKey::activate, FocusKey::activate,
                                             FocusKey::left, FocusKey::right, FocusKey::previous}));
    EXPECT_TRUE(taken().empty()) << "no touch and no key for the app";

    // Up and Down tilt, unless the focus is on a list's row (or a slider).
    platform::Semantics shown;
    shown.nodes.resize(2);
    shown.nodes[1].role = platform::Role::list_item;
    shown.focused = 0;
    platform.screen().show_semantics(shown);
    router.handle(key(SDLK_DOWN));
    EXPECT_TRUE(keys().empty());
    EXPECT_DOUBLE_EQ(platform.tilt().tilt_y(), -0.01);
    shown.focused = 1;
    platform.screen().show_semantics(shown);
    router.handle(key(SDLK_DOWN));
    router.handle(key(SDLK_UP, KMOD_LSHIFT));
    EXPECT_EQ(keys(), (std::vector<FocusKey>{FocusKey::down, FocusKey::up}));
    EXPECT_FALSE(focus[0].shift);
    EXPECT_TRUE(focus[1].shift) << "Shift goes with the arrow";
    EXPECT_DOUBLE_EQ(platform.tilt().tilt_y(), -0.01) << "the tilt stays";
}

TEST_F(InputRouterTest, WhileADialogIsOpenInputGoesToIt) {
    const platform::Handle h = platform.dialogs().get_string("Your name?", "");
    router.handle(mouse(SDL_MOUSEBUTTONDOWN, wx(320), wy(50)));
    router.handle(mouse(SDL_MOUSEBUTTONUP, wx(320), wy(50)));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "Bo");
    router.handle(text);
    router.handle(key(SDLK_BACKSPACE));  // edits the entry, no back key for the app
    router.handle(key(SDLK_RETURN));
    EXPECT_TRUE(taken().empty()) << "the app should see none of it";
    std::vector<platform::Answer> answers;
    platform.events().take_answers(answers);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].handle, h);
    const auto& typed = std::get<platform::DialogAnswer>(answers[0].body);
    EXPECT_TRUE(typed.ok);
    EXPECT_EQ(typed.text, "B");
}

TEST_F(InputRouterTest, AReleaseGoesWhereItsPressWent) {
    router.handle(mouse(SDL_MOUSEBUTTONDOWN, wx(100), wy(100)));
    platform.dialogs().show_message("Hello");  // opened by the press
    router.handle(mouse(SDL_MOUSEBUTTONUP, wx(100), wy(100)));
    const auto got = taken();
    ASSERT_EQ(got.size(), 2u) << "the app gets the release of its press";
    EXPECT_EQ(got[1].kind, InputEvent::Kind::release);
    router.handle(key(SDLK_ESCAPE));
    std::vector<platform::Answer> answers;
    platform.events().take_answers(answers);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(std::get<platform::DialogAnswer>(answers[0].body).ok) << "Escape closes a message";
    EXPECT_TRUE(taken().empty());
}

TEST(Letterbox, FitsTheViewAndUndoesItsScale) {
    struct {
        int out_w, out_h;
        int x, y, w, h;
    } cases[] = {
        {640, 1137, 0, 0, 640, 1137},     // exact
        {1280, 2274, 0, 0, 1280, 2274},   // twice
        {1000, 1137, 180, 0, 640, 1137},  // bars left and right
        {640, 2000, 0, 431, 640, 1137},   // bars above and below
        {450, 800, 0, 0, 450, 800},
    };
    // An output of 1000 x 1137 has scale 1, limited by the height, and leaves (1000 - 640) / 2 =
    // 180 on each side. For 640 x 2000 the bars are 431.5, cut to 431. For 450 x 800 the exact
    // height is 799.45, hence the tolerance of 1.
    for (const auto& c : cases) {
        const Letterbox b = Letterbox::fit(c.out_w, c.out_h, 640, 1137);
        EXPECT_EQ(b.x, c.x) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(b.y, c.y) << c.out_w << "x" << c.out_h;
        EXPECT_NEAR(b.w, c.w, 1) << c.out_w << "x" << c.out_h;
        EXPECT_NEAR(b.h, c.h, 1) << c.out_w << "x" << c.out_h;
        double vx = 0, vy = 0;
        // The point is already in output pixels, so the pixels per point are 1.0 here.
        b.to_view(b.x + b.w / 2.0, b.y + b.h / 2.0, 1.0, vx, vy);
        EXPECT_NEAR(vx, 320, 1) << "the middle of the output is the middle of the view";
        EXPECT_NEAR(vy, 568.5, 1);
    }
    EXPECT_EQ(Letterbox::fit(0, 100, 640, 1137).w, 0) << "an empty output shows nothing";
}

}  // namespace
}  // namespace quillo::platform::sdl
