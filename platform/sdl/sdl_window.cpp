#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>

namespace quillo::platform::sdl {
namespace {
constexpr long kSoftwarePixels = 1'300'000;
}  // namespace

SdlWindow::SdlWindow(const std::string& title, double view_w, double view_h) {
    int h = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) h = std::min(h, usable.h - 48);
    h = std::max(h, 240);
    const int w = static_cast<int>(std::lround(h * view_w / view_h));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return;
    SDL_SetWindowMinimumSize(window_, 160, 240);
    // A phone-sized window draws in a few milliseconds in software, and a GPU driver would cost
    // tens of megabytes and of milliseconds at start; large (high-DPI) windows take the GPU.
    // SDL_RENDER_DRIVER, when set, chooses instead.
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && static_cast<long>(pw) * ph <= kSoftwarePixels) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The software renderer names itself vsynced, yet its present returns at once: only a
        // GPU's present waits for the display.
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software_;
    }
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

Letterbox SdlWindow::letterbox(double view_w, double view_h) const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(w, h, view_w, view_h);
}

void SdlWindow::window_size(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
}

double SdlWindow::points_to_pixels() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    window_size(ww, wh);
    return ww > 0 && pw > 0 ? static_cast<double>(pw) / ww : 1.0;
}

void SdlWindow::present() { SDL_RenderPresent(renderer_); }

void SdlWindow::present(const std::vector<SDL_Rect>& boxes) {
    // The software renderer draws into the window's own surface; its present updates all of it.
    if (!software_ || boxes.empty() || SDL_RenderFlush(renderer_) != 0 ||
        SDL_UpdateWindowSurfaceRects(window_, boxes.data(), static_cast<int>(boxes.size())) != 0)
        SDL_RenderPresent(renderer_);
}

}  // namespace quillo::platform::sdl
