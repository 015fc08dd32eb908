// Photo mode on the desktop backend, end to end: the camera stand-in copies the chosen picture
// to the photo path, the photo-load step decodes it off the frame thread while frames go on and
// deletes the file, and the holder's turned copies come out of the window backend's surfaces
// with the picture's pixels turned; a photo past the limit is refused with a message, the photo
// on screen kept.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "assembly/host.h"
#include "engine/engine.h"
#include "platform/sdl/sdl_platform.h"
#include "scales/visual/photo_backdrop.h"
#include "scales/visual/photo_capture.h"
#include "shell/app.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace quillo::visual {
namespace {

constexpr Uint32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00;

Uint32 pixel(SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }

// A desktop window's app on the visual scale's holder, in photo mode (Android).
class DesktopPhoto : public ::testing::Test {
protected:
    void SetUp() override {
        // A 3 x 2 photo whose left column is red.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, kGreen);
        SDL_Rect left{0, 0, 1, 2};
        SDL_FillRect(s, &left, kRed);
        ASSERT_EQ(IMG_SavePNG(s, picture.c_str()), 0);
        SDL_FreeSurface(s);
        state.camera_filepath = plat.storage().external_storage_path() + "/CameraQL";
        engine.register_room("holder", [this](engine::Engine& e) { holder = &e.create<PhotoBackdrop>(0, 0, app); });
        engine.start("holder");
    }
    platform::sdl::SdlSetup setup_for(const std::string& camera_picture) {
        platform::sdl::SdlSetup setup;
        setup.os = platform::Os::android;
        setup.data_dir = folder.path().string();
        setup.use_sensor = false;
        setup.camera = {camera_picture, true};
        return setup;
    }
    // Runs frames until the photo on its way has come (or was refused); false at the hang limit.
    bool frames_until_loaded() {
        return testing_support::wait_until([this] { return !holder->loading.pending(); }, [this] { host.frame(); });
    }
    std::string photo_path() const { return state.camera_filepath + "/" + state.camera_filename; }
    // The texts of the window's own layers: an open dialog.
    std::string overlay_texts() {
        platform::Canvas canvas(plat.text_metrics());
        plat.draw_overlays(canvas, 0, 0, 640, 1137, 0);
        std::string all;
        for (const auto& op : canvas.ops()) all += op.text + " ";
        return all;
    }

    testing_support::TempFolder folder;
    const std::string picture = (folder.path() / "balance.png").string();
    platform::sdl::SdlPlatform plat{setup_for(picture), nullptr};
    assembly::Host host{plat};
    engine::Engine& engine = host.engine();
    shell::AppState& state = host.state();
    shell::App& app = host.app();
    PhotoBackdrop* holder = nullptr;
};

TEST_F(DesktopPhoto, TheChosenPictureIsTakenLoadedAndTurned) {
    camera_start(app);
    ASSERT_TRUE(plat.storage().file_exists(photo_path()));
    photo_load(app, *holder);
    EXPECT_TRUE(holder->loading.pending()) << "the photo is decoded off the frame thread";
    ASSERT_TRUE(frames_until_loaded());
    EXPECT_FALSE(plat.storage().file_exists(photo_path()));
    SDL_Surface* ccw = plat.picture_store().picture_surface(holder->slots[PhotoBackdrop::kTurnedLeft]);
    SDL_Surface* cw = plat.picture_store().picture_surface(holder->slots[PhotoBackdrop::kTurnedRight]);
    ASSERT_TRUE(ccw && cw);
    EXPECT_EQ(ccw->w, 2);
    EXPECT_EQ(ccw->h, 3);
    // Counter-clockwise the left column becomes the bottom row; clockwise, the top row.
    EXPECT_EQ(pixel(ccw, 0, 2), kRed);
    EXPECT_EQ(pixel(ccw, 1, 0), kGreen);
    EXPECT_EQ(pixel(cw, 1, 0), kRed);
    EXPECT_EQ(pixel(cw, 0, 2), kGreen);
}

// 52 megapixels in small files: refused for their size before any decoding, said in a message,
// the photo on screen and the file left as they were.
TEST_F(DesktopPhoto, APhotoPastTheLimitIsRefusedWithAMessageAndThePhotoShownStays) {
    camera_start(app);
    photo_load(app, *holder);
    ASSERT_TRUE(frames_until_loaded());
    const auto shown = holder->slots;
    ASSERT_NE(shown[PhotoBackdrop::kPhoto], 0);
    for (const char* name : {"hostile_gif_7200_square.gif", "hostile_jpeg_7200_square_100_scans.jpg"}) {
        std::filesystem::copy_file(std::string(QUILLO_SOURCE_DIR) + "/fuzz/corpus/picture_decoder/" + name,
                                   plat.resolve(photo_path()), std::filesystem::copy_options::overwrite_existing);
        photo_load(app, *holder);
        ASSERT_TRUE(frames_until_loaded()) << name;
        EXPECT_EQ(holder->slots, shown) << name;
        EXPECT_TRUE(plat.storage().file_exists(photo_path())) << name;
        EXPECT_NE(overlay_texts().find("too large"), std::string::npos) << name << ": " << overlay_texts();
        plat.overlay().key(platform::common::DialogOverlay::Key::enter);
        host.frame();
    }
}

}  // namespace
}  // namespace quillo::visual
