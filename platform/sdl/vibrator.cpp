/*
 * Keeps at most one opened rumble device until destruction; without one, vibrate does nothing.
 */
#include "platform/sdl/vibrator.h"

#include <SDL.h>

namespace quillo::platform::sdl {

Vibrator::Vibrator() {
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) haptic_ = h;
        else if (h) SDL_HapticClose(h);
    }
}

Vibrator::~Vibrator() {
    if (haptic_) SDL_HapticClose(haptic_);
}

void Vibrator::vibrate(int ms) {
    // The ms > 0 test comes before the cast, which would turn a negative length into a huge one.
    if (haptic_ && ms > 0) SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(ms));
}

}  // namespace quillo::platform::sdl
