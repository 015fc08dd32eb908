// Turns the window's SDL events into what the app and the window's own layers expect: mouse and
// touch become touches in view coordinates (the letterbox undone), the right button a right
// press, Escape and Backspace / the Android back key the two keys; Tab / Shift+Tab, Enter or
// Space and Left/Right the keyboard focus's moves; Up/Down move in a focused list or slider and
// otherwise, like the wheel, set the simulated tilt; while a dialog is open its presses, drags, keys, typed text and the wheel go
// to the dialog instead of the app. A release goes wherever its press went.
#pragma once

#include <SDL.h>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_platform.h"

namespace quillo::platform::sdl {

class InputRouter {
public:
    explicit InputRouter(SdlPlatform& platform) : platform_(platform) {}

    // Where the view stands: the letterbox in output pixels and the window's size in points
    // (touch positions arrive as fractions of it; mouse positions in points).
    void set_geometry(const Letterbox& box, int window_w, int window_h, double points_to_pixels);

    // False when the event asks the app to close.
    bool handle(const SDL_Event& ev);
    // Text input is on while the open dialog takes typed text, off otherwise.
    void sync_text_input();

private:
    void press(double vx, double vy);
    void release(double vx, double vy);
    void move(double vx, double vy);
    void key(const SDL_KeyboardEvent& k);
    void to_view(double wx, double wy, double& vx, double& vy) const;

    SdlPlatform& platform_;
    Letterbox box_;
    int window_w_ = 1, window_h_ = 1;
    double points_to_pixels_ = 1;
    bool down_ = false, down_in_dialog_ = false;
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;
    bool text_input_on_ = true;  // SDL starts with it on on desktops
};

}  // namespace quillo::platform::sdl
