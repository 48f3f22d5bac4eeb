#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>

#include "audio/Mixer.h"

namespace quorvo {

/// The sound card, fed by a mixer. It is opened on a thread of its own, since a sound server may take long to answer.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();

    /// False without a device, and while one is taking unusually long to open. Voices handed over during an ordinary
    /// opening start as soon as it ends.
    bool usable() const;
    void play(std::shared_ptr<Voice> voice) { mixer_.add(std::move(voice)); }

private:
    Mixer mixer_;
    std::chrono::steady_clock::time_point openingSince_ = std::chrono::steady_clock::now();
    std::shared_future<std::uint32_t> id_;  ///< 0 when there is no device.
};

}  // namespace quorvo
