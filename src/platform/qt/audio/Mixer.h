#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "audio/SoundFile.h"

namespace quorvo {

/// One sound on its way to the device. The app's thread sets its volume and stops it; the device's thread decodes it.
class Voice {
public:
    Voice(SoundFile file, std::int64_t firstFrame, int loops, float volume);

    void setVolume(float volume) { volume_ = volume; }
    void stop() { stopped_ = true; }
    bool over() const { return over_; }

    /// Adds its next frames to `block`. A change of volume, and a stop, glide over the block so as not to click.
    void addTo(std::span<StereoFrame> block);

private:
    std::size_t decode(std::span<StereoFrame> frames);

    std::atomic<float> volume_;
    std::atomic<bool> stopped_ = false;
    SoundFile file_;
    std::int64_t firstFrame_;
    int loopsLeft_;
    bool begun_ = false;
    bool over_ = false;
    float gain_ = 0;
    std::vector<StereoFrame> decoded_;
};

/// Sums the voices. The lock covers only the handing over of new ones, so the app never waits for a decoder.
class Mixer {
public:
    void add(std::shared_ptr<Voice> voice);
    void render(std::span<StereoFrame> block);

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> arriving_;
    std::vector<std::shared_ptr<Voice>> sounding_;
};

}  // namespace quorvo
