// Photo mode on the desktop backend, end to end: the camera stand-in copies the chosen picture
// to the photo path, the photo-load step decodes it and deletes the file, and the holder's
// turned copies come out of the window backend's surfaces with the picture's pixels turned.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "assembly/host.h"
#include "engine/engine.h"
#include "platform/sdl/sdl_platform.h"
#include "scales/visual/photo_backdrop.h"
#include "scales/visual/photo_capture.h"
#include "shell/app.h"
#include "support/temp_folder.h"

namespace quillo::visual {
namespace {

constexpr Uint32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00;

Uint32 pixel(SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }

TEST(DesktopPhoto, TheChosenPictureIsTakenLoadedAndTurned) {
    testing_support::TempFolder folder;
    // A 3 x 2 photo whose left column is red.
    const std::string picture = (folder.path() / "balance.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, kGreen);
    SDL_Rect left{0, 0, 1, 2};
    SDL_FillRect(s, &left, kRed);
    ASSERT_EQ(IMG_SavePNG(s, picture.c_str()), 0);
    SDL_FreeSurface(s);

    platform::sdl::SdlSetup setup;
    setup.os = platform::Os::android;
    setup.data_dir = folder.path().string();
    setup.use_sensor = false;
    setup.camera = {picture, true};
    platform::sdl::SdlPlatform plat(setup, nullptr);
    assembly::Host host(plat);
    engine::Engine& engine = host.engine();
    shell::AppState& state = host.state();
    state.camera_filepath = plat.storage().external_storage_path() + "/CameraQL";
    shell::App& app = host.app();
    PhotoBackdrop* holder = nullptr;
    engine.register_room("holder", [&](engine::Engine& e) { holder = &e.create<PhotoBackdrop>(0, 0, app); });
    engine.start("holder");

    camera_start(app);
    const std::string photo = state.camera_filepath + "/" + state.camera_filename;
    ASSERT_TRUE(plat.storage().file_exists(photo));
    photo_load(app, *holder);
    EXPECT_FALSE(plat.storage().file_exists(photo));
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

}  // namespace
}  // namespace quillo::visual
