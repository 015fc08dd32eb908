// The app's two sounds, "click" and "beep", synthesised (no sound files) and played through
// SDL's audio queue; the audio subsystem and the device open at the first sound. Silent, without
// complaint, when no audio device opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillo::platform::sdl {

class SoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const std::string& name);  // unknown names play nothing

    static constexpr int kRate = 44100;
    // The synthesised samples (mono, 16 bit), for tests and for the queue.
    static std::vector<std::int16_t> synth_click();
    static std::vector<std::int16_t> synth_beep();

private:
    void open_once();

    bool tried_ = false;
    std::uint32_t device_ = 0;
    std::vector<std::int16_t> click_, beep_;
};

}  // namespace quillo::platform::sdl
