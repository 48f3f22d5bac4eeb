/*
 * Plays sounds by name, with timing that comes from the clock and not from the device. play looks
 * up the length, hands a Voice to the device if that is usable, and returns a Channel that works
 * out position and end by arithmetic alone. Without a device the channels therefore run through
 * the same states, unheard.
 */
#include "audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "audio/SoundDevice.h"
#include "platform/Log.h"

namespace quorvo {
namespace {

float gainOf(double volume) {
    return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

/// A playback as the clock sees it; the voice, where there is one, only makes it heard.
class Channel final : public SoundChannel {
public:
    // The total counts from the sound's beginning: 2000 ms with 2 loops make 6000, and a start at
    // 500 puts the origin 500 ms back, which leaves 5500 to play.
    Channel(const Clock& clock, double lengthMs, double startMs, int loops, std::weak_ptr<Voice> voice)
        : clock_(clock),
          lengthMs_(lengthMs),
          totalMs_(lengthMs * (loops + 1.0)),
          originMs_(clock.elapsedMs() - startMs),
          voice_(std::move(voice)) {}

    void setVolume(double volume) override {
        if (const auto voice = voice_.lock()) voice->setVolume(gainOf(volume));
    }

    void stop() override {
        stoppedAtMs_ = playedMs();
        if (const auto voice = voice_.lock()) voice->stop();
    }

    double positionMs() const override {
        const double played = playedMs();
        // In a sound of 2000 ms, 4500 played gives position 500. An empty sound has a total of 0
        // and so does not reach fmod.
        return played < totalMs_ ? std::fmod(played, lengthMs_) : lengthMs_;
    }

    bool playing() const override { return !stoppedAtMs_ && playedMs() < totalMs_; }

private:
    // A stop freezes this, so a second stop keeps the first value.
    double playedMs() const { return stoppedAtMs_.value_or(clock_.elapsedMs() - originMs_); }

    // Held by reference, so the clock must outlive the channel, which a caller may keep longer
    // than the output.
    const Clock& clock_;
    double lengthMs_;
    double totalMs_;
    double originMs_;
    std::optional<double> stoppedAtMs_;
    std::weak_ptr<Voice> voice_;
};

/// A folder of sounds, and the device they go to if there is one.
class AudioOutput final : public Audio {
public:
    AudioOutput(std::filesystem::path folder, const Clock& clock, std::unique_ptr<SoundDevice> device)
        : folder_(std::move(folder)), clock_(clock), device_(std::move(device)) {}

    std::shared_ptr<SoundChannel> play(std::string_view sound, double startMs, int loops, double volume) override {
        const double length = lengthMs(sound);
        startMs = std::clamp(startMs, 0.0, length);
        loops = std::max(loops, 0);
        std::shared_ptr<Voice> voice;
        if (length > 0 && device_ && device_->usable()) {
            voice =
                std::make_shared<Voice>(open(sound), std::llround(startMs * sampleRate / 1000), loops, gainOf(volume));
            device_->play(voice);
        }
        return std::make_shared<Channel>(clock_, length, startMs, loops, voice);
    }

    double lengthMs(std::string_view sound) override {
        // A new entry starts at 0 and stays there when the file gives no length, so a missing
        // sound is traced once and not opened again.
        const auto [entry, isNew] = lengthsMs_.try_emplace(std::string(sound));
        if (isNew) {
            entry->second = open(sound).lengthMs();
            if (entry->second == 0) trace("sound missing or unreadable: " + entry->first);
        }
        return entry->second;
    }

private:
    SoundFile open(std::string_view sound) const { return SoundFile(folder_ / (std::string(sound) + ".ogg")); }

    std::filesystem::path folder_;
    const Clock& clock_;
    std::unique_ptr<SoundDevice> device_;
    std::map<std::string, double> lengthsMs_;
};

}  // namespace

std::unique_ptr<Audio> openAudio(const std::filesystem::path& folder, const Clock& clock) {
    return std::make_unique<AudioOutput>(folder, clock, std::make_unique<SoundDevice>());
}

std::unique_ptr<Audio> openSilentAudio(const std::filesystem::path& folder, const Clock& clock) {
    // With no device, play makes no voice, but lengths are still read from the files.
    return std::make_unique<AudioOutput>(folder, clock, nullptr);
}

}  // namespace quorvo
