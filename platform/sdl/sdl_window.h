// The desktop window: resizable, portrait, sized to fit the screen, drawn at the drawable's
// full resolution (sharp on high-DPI), presented with vsync when it draws on the GPU. It shows
// the app's view letterboxed.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/letterbox.h"

namespace quillo::platform::sdl {

class SdlWindow {
public:
    // About 450 x 800 points, smaller when the screen is; the view's aspect decides the width.
    SdlWindow(const std::string& title, double view_w, double view_h);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    bool vsync() const { return vsync_; }  // whether present() waits for the display
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // The view's place in the drawable for a view of view_w x view_h.
    Letterbox letterbox(double view_w, double view_h) const;
    void window_size(int& w, int& h) const;  // points
    double points_to_pixels() const;          // drawable pixels per window point

    void present();
    // Presents only these output rectangles (the rest of the window shows what it showed):
    // the software renderer then sends the display a few boxes, not the whole window.
    void present(const std::vector<SDL_Rect>& boxes);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool software_ = false;
};

}  // namespace quillo::platform::sdl
