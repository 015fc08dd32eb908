// Vibration through SDL's haptic API on a device that has a rumble motor; nothing elsewhere.
#pragma once

typedef struct _SDL_Haptic SDL_Haptic;

namespace quillo::platform::sdl {

class Vibrator {
public:
    Vibrator();  // opens the first haptic device that can rumble, when the subsystem is up
    ~Vibrator();
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    void vibrate(int ms);

private:
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace quillo::platform::sdl
