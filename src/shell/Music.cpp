/*
 * Keeps one background track and the requests for the next. A request during playback waits for
 * the fade-out, whose end starts the winning track through begin; with no channel open, begin runs
 * at once. Pausing leaves the track in place without its channel, so that resuming can play it
 * again.
 */
#include "shell/Music.h"

#include <algorithm>
#include <array>

namespace quorvo {

namespace {

constexpr int forever = 999;
constexpr double fadeSeconds = 0.5;

struct Track {
    std::string_view name;
    int loops;
};

constexpr std::array<Track, 9> tracks{{
    {"SoundBase_Intro", 0},
    {"SoundBase_PulsDashBoard", forever},
    {"SoundBase_UnIdeaBrumetta", 1},
    {"SoundBase_SceltaTipoPartita", forever},
    {"SoundBase_ConfiguraPartita", forever},
    {"SoundBase_StatisticheFinePartita", forever},
    {"SoundBase_Classifica", forever},
    {"SoundBase_TrovaPub", forever},
    {"SoundBase_MuseoGallery", forever},
}};

}  // namespace

void Music::startSoundBase(const Owner& asker, std::string_view soundTrack) {
    if (!mySoundBase || !mySoundBase->hasChannel()) return begin(soundTrack);

    // Each asker has one place in the queue, and asking again changes its track but not its place:
    // after A, B and A again, B's track plays. Askers that are gone lock to null, so they are
    // ruled out before the comparison.
    const auto earlier = std::find_if(waiting_.begin(), waiting_.end(), [&](const Request& request) {
        return !request.asker.expired() && request.asker.lock() == asker.lifeline().lock();
    });
    if (earlier == waiting_.end()) {
        waiting_.push_back({asker.lifeline(), std::string(soundTrack)});
    } else {
        earlier->soundTrack = soundTrack;
    }
    mySoundBase->stopWithFadeOut(fadeSeconds);
}

void Music::begin(std::string_view soundTrack) {
    // The name may point into waiting_, so the lookup comes before the clearing, and from then on
    // only the table's own name is used.
    const auto* track = std::find_if(tracks.begin(), tracks.end(), [&](auto& one) { return one.name == soundTrack; });
    waiting_.clear();
    mySoundBase.reset();
    if (track == tracks.end()) return;

    mySoundBase = std::make_unique<FadeSound>(audio_, std::string(track->name));
    mySoundBase->soundFadeOutComplete.connect(*this, [this] {
        if (!waiting_.empty()) begin(waiting_.back().soundTrack);
    });
    // In the background the track only takes its place; it plays when the app returns.
    if (!paused_) mySoundBase->play(0, track->loops, soundOn_() ? 1 : 0);
}

void Music::pauseSoundBase() {
    paused_ = true;
    // If somebody is waiting when this fade ends, begin puts their track in place but leaves it
    // silent until resumeSoundBase.
    if (mySoundBase) mySoundBase->stopWithFadeOut(fadeSeconds);
}

void Music::resumeSoundBase() {
    paused_ = false;
    volumeSoundBase(soundOn_() ? 1 : 0);
}

void Music::volumeSoundBase(int volume) {
    if (!mySoundBase) return;
    volume == 1 ? mySoundBase->playWithFadeIn(0.5, fadeSeconds, 0, Ease::Linear, forever) : mySoundBase->mute();
}

}  // namespace quorvo
