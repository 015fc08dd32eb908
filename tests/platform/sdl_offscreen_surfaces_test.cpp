// Turned copies of a picture through the window backend's off-screen surfaces: the pixels
// land where a quarter turn counter-clockwise about the picture's top-left corner puts them.
#include "platform/sdl/offscreen_surfaces.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "art/art_table.h"

namespace quillo::platform::sdl {
namespace {

constexpr Uint32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00;

Uint32 pixel(SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }

// A 3 x 2 picture whose left column is red and the rest green.
int red_left_picture(PictureStore& store) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, kGreen);
    SDL_Rect left{0, 0, 1, 2};
    SDL_FillRect(s, &left, kRed);
    return store.add(s);
}

TEST(OffscreenSurfaces, AQuarterTurnEachWayGivesTheLandscapeCopies) {
    PictureStore store;
    OffscreenSurfaces surfaces(store);
    const int photo = red_left_picture(store);
    const int w = 3, h = 2;
    const int surface = surfaces.create(h, w);
    ASSERT_NE(surface, 0);

    surfaces.draw_picture(surface, photo, 0, w, 90);
    const int ccw = surfaces.to_picture(surface);
    surfaces.draw_picture(surface, photo, h, 0, 270);
    const int cw = surfaces.to_picture(surface);
    surfaces.free(surface);

    SDL_Surface* a = store.picture_surface(ccw);
    SDL_Surface* b = store.picture_surface(cw);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->w, h);
    EXPECT_EQ(a->h, w);
    // Turned counter-clockwise the left column becomes the bottom row; clockwise, the top row.
    for (int x = 0; x < h; ++x) {
        EXPECT_EQ(pixel(a, x, w - 1), kRed) << "counter-clockwise copy, bottom row, x " << x;
        EXPECT_EQ(pixel(a, x, 0), kGreen) << "counter-clockwise copy, top row, x " << x;
        EXPECT_EQ(pixel(b, x, 0), kRed) << "clockwise copy, top row, x " << x;
        EXPECT_EQ(pixel(b, x, w - 1), kGreen) << "clockwise copy, bottom row, x " << x;
    }
}

TEST(OffscreenSurfaces, AnAppPictureCopiesAtItsTableSize) {
    PictureStore store;
    OffscreenSurfaces surfaces(store);
    const int copy = surfaces.sprite_picture(art::find("bg_classic"));
    int w = 0, h = 0;
    ASSERT_TRUE(store.size(copy, w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 1137);
    EXPECT_EQ(surfaces.sprite_picture(art::find("no_such_picture")), 0);
}

}  // namespace
}  // namespace quillo::platform::sdl
