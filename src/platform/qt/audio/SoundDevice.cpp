/*
 * Opens the default output on a background thread and lets SDL's callback pull blocks from the
 * mixer. Voices can be queued from the start, since the mixer exists before that thread does. The
 * future carries the device's id, or 0, to the check for usability and to the destructor.
 */
#include "audio/SoundDevice.h"

#include <SDL.h>

namespace quorvo {
namespace {

using namespace std::chrono_literals;

constexpr Uint16 blockFrames = 1024;
constexpr auto longestOpening = 1s;

SDL_AudioDeviceID openDevice(Mixer& mixer) {
    // SDL would otherwise turn Ctrl-C and SIGTERM into events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quorvo Mobile");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;

    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = blockFrames;
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* block, int bytes) {
        static_cast<Mixer*>(source)->render({reinterpret_cast<StereoFrame*>(block), bytes / sizeof(StereoFrame)});
    };
    // With no changes allowed, SDL converts to the device's own format, so the callback can count
    // on stereo floats.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (id != 0) SDL_PauseAudioDevice(id, 0);
    return id;
}

}  // namespace

SoundDevice::SoundDevice() {
    id_ = std::async(std::launch::async, [this] {
        const SDL_AudioDeviceID id = openDevice(mixer_);
        SDL_TLSCleanup();  // SDL tidies up only after threads that it started itself.
        return id;
    });
}

SoundDevice::~SoundDevice() {
    // Waits for an opening still in progress, which uses mixer_; closing then ends the callbacks
    // before mixer_ goes.
    if (id_.get() != 0) SDL_CloseAudioDevice(id_.get());
    SDL_Quit();
}

bool SoundDevice::usable() const {
    if (id_.wait_for(0s) == std::future_status::ready) return id_.get() != 0;
    return std::chrono::steady_clock::now() - openingSince_ < longestOpening;
}

}  // namespace quorvo
