#pragma once

#include <memory>
#include <string_view>

namespace quorvo {

/// One playback of a sound. Dropping the handle does not stop it. Position and end follow the app's clock, so they
/// are the same with and without a sound device.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;
    /// Milliseconds from the start of the sound.
    virtual double positionMs() const = 0;
    /// False once stopped or played to the end of its last loop.
    virtual bool playing() const = 0;
};

/// Plays the sounds that ship with the app, by name.
class Audio {
public:
    virtual ~Audio() = default;
    /// `loops` is how many times the sound goes back to its start before it ends. Never returns null.
    virtual std::shared_ptr<SoundChannel> play(std::string_view sound, double startMs, int loops, double volume) = 0;
    virtual double lengthMs(std::string_view sound) = 0;
};

}  // namespace quorvo
