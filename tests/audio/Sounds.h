#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "audio/SoundFile.h"

namespace quorvo {

using Frames = std::vector<StereoFrame>;

/// The largest jump from one sample to the next: what is heard as a click.
inline float steepestStep(std::span<const StereoFrame> frames) {
    float steepest = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        steepest = std::max(steepest, std::abs(frames[i].left - frames[i - 1].left));
    }
    return steepest;
}

/// A folder for sounds whose every sample is known.
class WithSoundFolder : public testing::Test {
protected:
    WithSoundFolder() { std::filesystem::create_directories(folder); }
    ~WithSoundFolder() override { std::filesystem::remove_all(folder); }

    /// Uncompressed whatever the name says, so that it reads back exactly.
    std::filesystem::path make(const std::string& name, const Frames& frames) const {
        auto path = folder / (name + ".ogg");
        SF_INFO info{.samplerate = sampleRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        sf_writef_float(file, reinterpret_cast<const float*>(frames.data()), std::ssize(frames));
        sf_close(file);
        return path;
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvo-audio-" + std::to_string(::getpid()));
};

}  // namespace quorvo
