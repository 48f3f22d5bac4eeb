/*
 * Plays a named sound on one channel and fades it with a tween. playWithFadeIn also watches for
 * the end of the sound, and a tracker can start the fade-out before that end. A fade to zero drops
 * the channel through clear and then tells the listeners.
 */
#include "shell/FadeSound.h"

#include <algorithm>
#include <utility>

namespace quorvo {

namespace {

constexpr double PROGRESS_TRACKER_INTERVAL = 50;

}  // namespace

FadeSound::~FadeSound() {
    clear();
}

void FadeSound::play(double startMs, int loops, double volume) {
    muted_ = false;
    soundVolume_ = volume;
    mySoundChannel = audio_.play(name_, startMs, loops, volume);
}

void FadeSound::playWithFadeIn(double startMs, double fadeInSeconds, double autoFadeOutSeconds, Ease ease, int loops) {
    // An earlier fade must not go on to change the volume of the new sound.
    clear();
    play(startMs, loops, fadeInSeconds > 0 ? 0 : 1);
    endWatch_.start([this] {
        // A fade-out that somebody waits for runs to its end even if the sound gets there first.
        if (!mySoundChannel->playing() && !soundTween.playing()) clear();
    });
    if (fadeInSeconds > 0) fadeTo(1, fadeInSeconds, ease);
    setAutoFadeOut(autoFadeOutSeconds);
}

void FadeSound::stopWithFadeOut(double seconds, Ease ease) {
    if (!mySoundChannel) return;
    soundFadeOutStarted();
    if (seconds > 0) {
        fadeTo(0, seconds, ease);
    } else {
        mySoundChannel->stop();
    }
}

void FadeSound::fadeTo(double volume, double seconds, Ease ease) {
    const auto apply = [this](double value) { setSoundVolume(muted_ ? 0 : value); };
    // Starts from the present volume, so a fade-out that interrupts a fade-in at 0.4 goes down
    // from 0.4 without a jump.
    soundTween.start(soundVolume_, volume, seconds, ease, apply, [this, volume] {
        if (volume > 0) return soundFadeInComplete();
        // The channel goes before the signal, so a listener already finds hasChannel() false.
        clear();
        soundFadeOutComplete();
    });
}

void FadeSound::setSoundVolume(double volume) {
    soundVolume_ = std::clamp(volume, 0.0, 1.0);
    if (mySoundChannel) mySoundChannel->setVolume(soundVolume_);
}

void FadeSound::mute() {
    muted_ = true;
    setSoundVolume(0);
}

void FadeSound::setAutoFadeOut(double seconds) {
    autoFadeOut_ = std::max(seconds, 0.0);
    progressTracker.stop();
    if (autoFadeOut_ > 0) progressTracker.start(PROGRESS_TRACKER_INTERVAL, [this] { trackProgress(); });
}

void FadeSound::trackProgress() {
    if (!mySoundChannel) return;
    const double remaining = (length() - mySoundChannel->positionMs()) / 1000;
    // The fade lasts as long as the sound has left: at 8000 ms of 10000, with 2 seconds asked for,
    // it takes those 2 seconds. Until then the tracker is set for another interval.
    remaining <= autoFadeOut_ ? stopWithFadeOut(remaining, Ease::SineIn) : setAutoFadeOut(autoFadeOut_);
}

void FadeSound::clear() {
    soundTween.stop();
    progressTracker.stop();
    endWatch_.stop();
    if (const auto channel = std::exchange(mySoundChannel, nullptr)) channel->stop();
}

}  // namespace quorvo
