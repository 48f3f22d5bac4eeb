/*
 * Renders voices block by block without any device and compares the collected frames with expected
 * samples. It covers looping, gliding volume changes and the summing of voices.
 */
#include "Sounds.h"
#include "audio/Mixer.h"

namespace quorvo {
namespace {

class Mixing : public WithSoundFolder {
protected:
    std::shared_ptr<Voice> start(const std::filesystem::path& file, int firstFrame, int loops, float volume) {
        auto voice = std::make_shared<Voice>(SoundFile(file), firstFrame, loops, volume);
        mixer.add(voice);
        return voice;
    }

    // Works in blocks of 100 frames and appends them to heard, so indexes there count from the
    // first render.
    void render(int blocks) {
        for (Frames block(100); blocks > 0; --blocks) {
            mixer.render(block);
            heard.insert(heard.end(), block.begin(), block.end());
        }
    }

    Mixer mixer;
    Frames heard;
};

TEST_F(Mixing, StartsAtTheOffsetAndLoopsFromTheBeginningWithoutAGap) {
    Frames ramp;
    for (int i = 1; i <= 250; ++i) ramp.push_back({static_cast<float>(i) / 1000, static_cast<float>(-i) / 1000});
    // Held weakly, so expired() below shows that the mixer has let go of the finished voice.
    const std::weak_ptr voice = start(make("ramp", ramp), 30, 2, 1);
    render(9);

    EXPECT_LT(heard[0].left, 0.001) << "an entry midway is faded in";
    // Starts after the fade-in. Three passes of 250 frames, less the offset of 30, give 720 frames
    // of sound, and then silence.
    for (int i = 100; i < 900; ++i) {
        const StereoFrame expected = i + 30 < 750 ? ramp[(i + 30) % 250] : StereoFrame{};
        ASSERT_EQ(heard[i].left, expected.left) << i;
        ASSERT_EQ(heard[i].right, expected.right) << i;
    }
    EXPECT_TRUE(voice.expired());
}

TEST_F(Mixing, VolumeChangesAndStopsGlide) {
    const auto voice = start(make("steady", Frames(1000, {0.5, 0.5})), 0, 0, 1);
    voice->setVolume(0);
    render(1);
    EXPECT_EQ(heard[0].left, 0) << "a sound muted as it starts is never heard";
    voice->setVolume(1);
    render(2);
    EXPECT_EQ(heard.back().left, 0.5);
    voice->stop();
    render(2);
    EXPECT_EQ(heard.back().left, 0);
    EXPECT_LT(steepestStep(heard), 0.006);
}

TEST_F(Mixing, VoicesAddUpWithinFullScale) {
    const auto file = make("loud", Frames(1000, {0.25, -0.75}));
    start(file, 0, 0, 1);
    start(file, 0, 0, 0.5);
    render(1);
    // 0.25 + 0.125 is 0.375. On the right, -0.75 - 0.375 = -1.125 is held at -1.
    EXPECT_EQ(heard[50].left, 0.375);
    EXPECT_EQ(heard[50].right, -1);
}

}  // namespace
}  // namespace quorvo
