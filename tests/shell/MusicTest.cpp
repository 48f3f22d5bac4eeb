/*
 * Tests how tracks follow each other, by playing `Music` and `FadeSound` on an `Audio` that makes
 * no sound. `HeardAudio` keeps a channel for each sound played, with the volume last set and an
 * end worked out from the stage's clock, so a test can wait for a moment within a fade and read
 * the volume there. A change of track fades the old one out over 500 ms before the new one starts.
 */
#include "shell/Music.h"

#include "platform/display/Stage.h"
#include "support/app/AppTest.h"

namespace quorvo {
namespace {

/// Sounds of two seconds that remember how they were played.
class HeardAudio final : public Audio {
public:
    struct Channel final : SoundChannel {
        void setVolume(double value) override { volume = value; }
        void stop() override { stopped = true; }
        double positionMs() const override { return stage().clock().elapsedMs() - startedMs; }
        // With `loops` at 0 the sound ends after 2 s, with 999 after 2000 s, so a looping track
        // outlasts the tests.
        bool playing() const override { return !stopped && positionMs() < 2000.0 * (loops + 1); }

        std::string name;
        int loops = 0;
        double volume = 0;
        bool stopped = false;
        double startedMs = stage().clock().elapsedMs();
    };

    std::shared_ptr<SoundChannel> play(std::string_view sound, double, int loops, double volume) override {
        Channel& channel = *channels.emplace_back(std::make_shared<Channel>());
        channel.name = sound;
        channel.loops = loops;
        channel.volume = volume;
        return channels.back();
    }
    double lengthMs(std::string_view) override { return 2000; }

    std::vector<std::shared_ptr<Channel>> channels;
};

class MusicTest : public AppTest {
protected:
    MusicTest() { launchToHome(); }
    const HeardAudio::Channel& latest() const { return *audio.channels.back(); }

    HeardAudio audio;
    bool soundOn = true;
    Music music{audio, [this] { return soundOn; }};
    Owner a;
    Owner b;
};

TEST_F(MusicTest, ATrackFadesOutBeforeTheNextEvenAfterItsEnd) {
    music.startSoundBase(a, "SoundBase_Intro");
    EXPECT_EQ(latest().loops, 0);
    // The 2 s track is over by now, and yet the next one waits for the 500 ms fade: half way, the
    // volume is 0.5.
    wait(3000);
    music.startSoundBase(b, "SoundBase_TrovaPub");
    wait(250);
    EXPECT_EQ(latest().name, "SoundBase_Intro");
    EXPECT_NEAR(latest().volume, 0.5, 0.01);

    wait(250);
    EXPECT_TRUE(audio.channels[0]->stopped);
    EXPECT_EQ(latest().name, "SoundBase_TrovaPub");
    EXPECT_EQ(latest().loops, 999);
    EXPECT_EQ(latest().volume, 1);

    music.startSoundBase(b, "");
    wait(500);
    EXPECT_TRUE(latest().stopped);
    EXPECT_EQ(music.track(), nullptr);
}

TEST_F(MusicTest, OfThoseWhoAskDuringOneFadeTheLastToJoinWins) {
    music.startSoundBase(a, "SoundBase_Intro");
    music.startSoundBase(a, "SoundBase_Classifica");
    music.startSoundBase(b, "SoundBase_TrovaPub");
    // `a` only changes what it asked for and keeps its earlier place; `b` joined last and wins.
    music.startSoundBase(a, "SoundBase_MuseoGallery");
    wait(500);
    EXPECT_EQ(latest().name, "SoundBase_TrovaPub");
}

TEST_F(MusicTest, MutedTracksStayUnheardUntilTheSoundIsSwitchedOn) {
    music.startSoundBase(a, "SoundBase_Intro");
    music.startSoundBase(a, "SoundBase_UnIdeaBrumetta");
    soundOn = false;
    music.volumeSoundBase(0);
    wait(100);
    EXPECT_EQ(latest().volume, 0);
    wait(400);
    EXPECT_EQ(latest().name, "SoundBase_UnIdeaBrumetta");
    EXPECT_EQ(latest().volume, 0);

    // The muted channel is stopped and the track starts anew in another one, half way through its
    // fade-in after 250 ms.
    music.volumeSoundBase(1);
    wait(250);
    EXPECT_TRUE(audio.channels[1]->stopped);
    EXPECT_EQ(latest().loops, 999);
    EXPECT_NEAR(latest().volume, 0.5, 0.01);
}

TEST_F(MusicTest, ATrackAskedForInTheBackgroundPlaysOnTheReturn) {
    music.startSoundBase(a, "SoundBase_Classifica");
    for (const double awayMs : {100, 1000}) {
        music.pauseSoundBase();
        wait(awayMs);
        music.startSoundBase(a, "SoundBase_TrovaPub");
        wait(1000);
        EXPECT_TRUE(latest().stopped);

        music.resumeSoundBase();
        wait(500);
        EXPECT_EQ(latest().name, "SoundBase_TrovaPub");
        EXPECT_TRUE(latest().playing());
        EXPECT_EQ(latest().volume, 1);
    }
}

TEST_F(MusicTest, AFadeOutStartsFromTheVolumeReachedAndReportsOnce) {
    FadeSound sound(audio, "any");
    int completed = 0;
    sound.soundFadeOutComplete.connect(a, [&] { ++completed; });
    sound.playWithFadeIn(0, 1);
    wait(500);
    // The fade-in has reached 0.5 after half its second, so half of the fade-out leaves 0.25. The
    // later `stopWithFadeOut` finds the sound finished and reports nothing.
    sound.stopWithFadeOut(0.5);
    wait(250);
    EXPECT_NEAR(latest().volume, 0.25, 0.01);
    wait(250);
    sound.stopWithFadeOut();
    wait(1000);
    EXPECT_EQ(completed, 1);

    // Without a fade-in and with 0.6 s of fade-out, the volume falls from 1400 ms of the 2000 on:
    // still 1 at 1300, about 0.33 at 1800, and done by 2100.
    sound.playWithFadeIn(0, 0, 0.6);
    wait(1300);
    EXPECT_EQ(latest().volume, 1);
    wait(500);
    EXPECT_LT(latest().volume, 0.7);
    wait(300);
    EXPECT_EQ(completed, 2);
}

TEST_F(MusicTest, MinimisingTheWindowStopsTheAppsMusicAndRestoringItRestartsIt) {
    // Counts the starts of the app's own music, not the fixture's; the first was at launch.
    const auto starts = [this] { return std::ranges::count(driver().sounds(), "SoundBase_PulsDashBoard"); };
    driver().setMinimised(true);
    wait(1000);
    EXPECT_EQ(starts(), 1);
    driver().setMinimised(false);
    EXPECT_EQ(starts(), 2);
    EXPECT_THAT(log, testing::HasSubstr("page view TNavigationBase"));
}

}  // namespace
}  // namespace quorvo
