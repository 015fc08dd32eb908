#include "platform/sdl/sound_player.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace quillo::platform::sdl {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A tone with a quick attack and an exponential fade, so it starts and ends without a pop.
std::vector<std::int16_t> tone(double hz, double ms, double volume, double decay_per_ms, double overtone) {
    const int n = static_cast<int>(SoundPlayer::kRate * ms / 1000);
    std::vector<std::int16_t> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SoundPlayer::kRate;
        const double attack = std::min(1.0, i / (SoundPlayer::kRate * 0.002));
        const double release = std::min(1.0, (n - i) / (SoundPlayer::kRate * 0.004));
        const double env = attack * release * std::exp(-decay_per_ms * t * 1000);
        const double s = std::sin(2 * kPi * hz * t) + overtone * std::sin(2 * kPi * hz * 2.01 * t);
        out[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(32767 * volume * env * s / (1 + overtone)));
    }
    return out;
}

}  // namespace

std::vector<std::int16_t> SoundPlayer::synth_click() { return tone(1900, 18, 0.35, 0.25, 0.6); }
std::vector<std::int16_t> SoundPlayer::synth_beep() { return tone(880, 140, 0.3, 0.01, 0.15); }

// Opening audio costs tens of milliseconds (and a mixing thread): it waits for the first sound.
void SoundPlayer::open_once() {
    if (tried_) return;
    tried_ = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    click_ = synth_click();
    beep_ = synth_beep();
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

SoundPlayer::~SoundPlayer() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void SoundPlayer::play(const std::string& name) {
    open_once();
    if (!device_) return;
    const std::vector<std::int16_t>* s = name == "click" ? &click_ : name == "beep" ? &beep_ : nullptr;
    if (!s) return;
    // A new sound cuts off what is still queued: taps must be heard when they happen.
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, s->data(), static_cast<Uint32>(s->size() * sizeof(std::int16_t)));
}

}  // namespace quillo::platform::sdl
