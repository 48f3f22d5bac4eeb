/*
 * Checks the sound files laid beside the test binary by reading their frames and measuring them.
 * The music tracks must be quiet and join end to start, the effects must peak higher, and the
 * countdown must tick on whole seconds counted from its end. A failure here points at a sound file
 * as much as at the reader.
 */
#include "Sounds.h"

namespace quorvo {
namespace {

SoundFile shipped(const std::string& name) {
    // The folder is found from the running binary, so the working directory does not matter.
    return SoundFile(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sounds" / (name + ".ogg"));
}

Frames read(SoundFile& file, std::int64_t firstFrame, std::size_t count) {
    Frames frames(count);
    EXPECT_TRUE(file.seek(firstFrame));
    EXPECT_EQ(file.read(frames), count);
    return frames;
}

float peakOf(const Frames& frames) {
    float peak = 0;
    for (const StereoFrame frame : frames) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

TEST(ShippedSounds, TracksAreSoftAndLoopWithoutASeam) {
    for (const std::string name : {"Intro", "PulsDashBoard", "UnIdeaBrumetta", "SceltaTipoPartita", "ConfiguraPartita",
                                   "StatisticheFinePartita", "Classifica", "TrovaPub", "MuseoGallery"}) {
        SCOPED_TRACE(name);
        SoundFile file = shipped("SoundBase_" + name);
        ASSERT_GT(file.lengthMs(), 3000);
        const Frames whole = read(file, 0, file.frames());
        EXPECT_NEAR(peakOf(whole), 0.25, 0.1);
        const StereoFrame again = read(file, 0, 1).front();
        EXPECT_EQ(again.left, whole.front().left);
        // A looping track goes from its last frame to its first, so a gap between the two would be
        // heard as a click.
        EXPECT_NEAR(again.left, whole.back().left, 0.015);
        EXPECT_NEAR(again.right, whole.back().right, 0.015);
    }
    EXPECT_NEAR(shipped("SoundBase_Intro").lengthMs(), 209 * 1000 / 60.0, 50);
}

TEST(ShippedSounds, EffectsStandAboveTheMusicAndLeaveRoomForIt) {
    for (const std::string name : {"Click", "Avanti", "RispostaCorretta", "RispostaErrata", "ContoAllaRovescia"}) {
        SoundFile file = shipped("Sound_" + name);
        EXPECT_NEAR(peakOf(read(file, 0, file.frames())), 0.5, 0.1) << name;
    }
}

TEST(ShippedSounds, TheCountdownTicksOnTheSecondWhereverItIsEntered) {
    for (const int secondsLeft : {61, 21, 16, 13}) {
        SoundFile file = shipped("Sound_ContoAllaRovescia");
        // The window is measured back from the end: with 13 seconds left it starts 13 * sampleRate
        // frames before the last one.
        const Frames second = read(file, file.frames() - secondsLeft * sampleRate, sampleRate);
        // The tick must fall within the first 441 frames of that second.
        EXPECT_GT(peakOf({second.begin(), second.begin() + 441}), 0.1) << secondsLeft;
        EXPECT_LT(peakOf({second.end() - 2000, second.end() - 1000}), 0.02) << secondsLeft;
    }
}

}  // namespace
}  // namespace quorvo
