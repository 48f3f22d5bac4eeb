/*
 * Tests the audio output as a whole, once for timing and once for the sound produced. Positions
 * are checked against a simulated clock, with no real waiting. For the sound, SDL's disk driver
 * writes to a file that the test polls until an expected level arrives.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include "Sounds.h"
#include "audio/AudioOutput.h"

namespace quorvo {
namespace {

class Output : public WithSoundFolder {
protected:
    /// Lets SDL play into a file.
    void recordTheDevice() const {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", recordingPath.c_str(), 1);
    }

    // The file may still be growing. A frame written only in part fails the read and is left out,
    // and a missing file gives no frames.
    Frames recording() const {
        Frames frames;
        std::ifstream file(recordingPath, std::ios::binary);
        for (StereoFrame frame; file.read(reinterpret_cast<char*>(&frame), sizeof frame);) frames.push_back(frame);
        return frames;
    }

    // Compares the newest frame exactly, so it returns once a fade has reached its target. It
    // gives up after about 500 × 20 ms, or 10 seconds.
    bool comesToPlay(float level) const {
        for (int attempt = 0; attempt < 500; ++attempt) {
            const Frames frames = recording();
            if (!frames.empty() && frames.back().left == level) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::filesystem::path recordingPath = folder / "recording.raw";
    SimulatedClock clock;
};

TEST_F(Output, TimingFollowsTheClockWithADeviceWithoutOneAndInSilence) {
    make("second", Frames(sampleRate));
    for (const std::string driver : {"dummy", "no such driver", ""}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        const auto audio = driver.empty() ? openSilentAudio(folder, clock) : openAudio(folder, clock);
        EXPECT_EQ(audio->lengthMs("second"), 1000);
        // From 400 ms with one repeat, 600 + 1000 = 1600 ms remain. After 1599 ms the position is
        // 999, and one millisecond later the sound has ended and reports its full length.
        const auto looped = audio->play("second", 400, 1, 1);
        // A negative offset counts as 0, so the position at the stop is 100 and stays there.
        const auto stopped = audio->play("second", -50, 0, 1);
        EXPECT_FALSE(audio->play("second", 5000, 0, 1)->playing());
        EXPECT_FALSE(audio->play("missing", 0, 999, 1)->playing());

        clock.advance(100);
        stopped->stop();
        EXPECT_EQ(looped->positionMs(), 500);
        clock.advance(1499);
        EXPECT_TRUE(looped->playing());
        EXPECT_EQ(looped->positionMs(), 999);
        clock.advance(1);
        EXPECT_FALSE(looped->playing());
        EXPECT_EQ(looped->positionMs(), 1000);
        EXPECT_FALSE(stopped->playing());
        EXPECT_EQ(stopped->positionMs(), 100);
    }
}

TEST_F(Output, TheDeviceHearsATrackFadeOutAndTheNextStart) {
    make("first", Frames(5000, {0.5, 0.5}));
    make("next", Frames(5000, {-0.25, -0.25}));
    recordTheDevice();
    const auto audio = openAudio(folder, clock);

    // The many repeats keep this short sound going while the test polls.
    const auto first = audio->play("first", 0, 999, 1);
    ASSERT_TRUE(comesToPlay(0.5));
    first->setVolume(0.25);
    ASSERT_TRUE(comesToPlay(0.125));
    first->stop();
    ASSERT_TRUE(comesToPlay(0));
    audio->play("next", 0.5, 999, 1);
    ASSERT_TRUE(comesToPlay(-0.25));

    const Frames frames = recording();
    // Skips the silence before the first sound, so the steps measured are those of the volume
    // change, the fade-out and the next start.
    const auto start = std::find_if(frames.begin(), frames.end(), [](StereoFrame frame) { return frame.left != 0; });
    EXPECT_LT(steepestStep({start, frames.end()}), 0.001);
    // std::signal returns the previous handler, so this shows that opening the audio left the
    // default in place.
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL) << "the app must still end when told to";
}

}  // namespace
}  // namespace quorvo
