#pragma once

#include <string>

#include "platform/Audio.h"
#include "platform/Signal.h"
#include "platform/display/Motion.h"

namespace quorvo {

/// A sound of the app whose volume can be faded. It stops when it is destroyed.
class FadeSound {
public:
    FadeSound(Audio& audio, std::string name) : audio_(audio), name_(std::move(name)) {}
    ~FadeSound();

    const std::string& name() const { return name_; }
    double length() const { return audio_.lengthMs(name_); }
    /// True from a start until the end of a fade-out; a channel of `play` is kept even after its sound has ended.
    bool hasChannel() const { return mySoundChannel != nullptr; }

    /// At volume 1, unless it is to start muted.
    void play(double startMs = 0, int loops = 0, double volume = 1);
    void playWithFadeIn(double startMs = 0, double fadeInSeconds = 0.5, double autoFadeOutSeconds = 0,
                        Ease ease = Ease::Linear, int loops = 0);
    void stopWithFadeOut(double seconds = 0.5, Ease ease = Ease::Linear);

    double soundVolume() const { return soundVolume_; }
    void setSoundVolume(double volume);
    /// Silences it at once. A fade-out goes on, unheard, to its end.
    void mute();
    /// Starts a fade-out that many seconds before the sound's end; 0 for none.
    void setAutoFadeOut(double seconds);

    Signal<> soundFadeOutStarted;
    Signal<> soundFadeInComplete;
    /// The last thing the sound does: a listener may destroy it.
    Signal<> soundFadeOutComplete;

private:
    void fadeTo(double volume, double seconds, Ease ease);
    void trackProgress();
    void clear();

    Audio& audio_;
    std::string name_;
    std::shared_ptr<SoundChannel> mySoundChannel;
    double soundVolume_ = 1;
    double autoFadeOut_ = 0;
    bool muted_ = false;
    Tween soundTween;
    Timer progressTracker;
    FrameStep endWatch_;
};

}  // namespace quorvo
