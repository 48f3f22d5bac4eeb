#pragma once

#include <vector>

#include "shell/FadeSound.h"

namespace quorvo {

/// The one background track: the track that plays fades out before the next one starts.
class Music : Owner {
public:
    Music(Audio& audio, std::function<bool()> soundOn) : audio_(audio), soundOn_(std::move(soundOn)) {}

    /// A name that is no track asks for silence. Of those who ask during one fade-out, the last to have joined wins.
    void startSoundBase(const Owner& asker, std::string_view soundTrack);
    void pauseSoundBase();
    void resumeSoundBase();
    /// 0 mutes; 1 starts the track again, fading in.
    void volumeSoundBase(int volume);

    /// Null when there is no track.
    const FadeSound* track() const { return mySoundBase.get(); }

private:
    struct Request {
        std::weak_ptr<const void> asker;
        std::string soundTrack;
    };

    void begin(std::string_view soundTrack);

    Audio& audio_;
    std::function<bool()> soundOn_;
    std::unique_ptr<FadeSound> mySoundBase;
    std::vector<Request> waiting_;
    bool paused_ = false;
};

}  // namespace quorvo
