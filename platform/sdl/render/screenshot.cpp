/*
 * Draws a scene into memory with a FrameRenderer over a software renderer. The surface either goes
 * to the caller, who then owns it, or is written as a PNG and freed here.
 */
#include "platform/sdl/render/screenshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/view.h"

namespace quillo::platform::sdl {

SDL_Surface* render_to_surface(const FrameScene& scene, const PictureSource* pictures) {
    constexpr int kWidth = kViewWidth;
    // A view height of zero or less falls back to kViewHeight, and the floor of 1 keeps a height
    // such as 0.3 from rounding to an empty surface.
    const int height = std::max(1, static_cast<int>(std::lround(scene.view_h > 0 ? scene.view_h : kViewHeight)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        FrameRenderer frame(renderer);
        FrameScene one_to_one = scene;
        one_to_one.view_w = kWidth;
        one_to_one.view_h = height;
        frame.render(one_to_one, SDL_Rect{0, 0, kWidth, height}, pictures);
        // Presenting flushes drawing that is still queued into the surface before it is returned.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

bool save_screenshot(const FrameScene& scene, const std::string& png_path, const PictureSource* pictures) {
    SDL_Surface* surface = render_to_surface(scene, pictures);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, png_path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace quillo::platform::sdl
