#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace quorvo {

/// The rate of every sound of the app, and of the mixer.
constexpr int sampleRate = 44100;

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// A stereo sound file, decoded as it is read. One that is missing or of another format has no frames.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path);

    std::int64_t frames() const { return frames_; }
    double lengthMs() const { return static_cast<double>(frames_) * 1000 / sampleRate; }
    bool seek(std::int64_t frame);
    /// How many frames were filled; 0 at the end.
    std::size_t read(std::span<StereoFrame> frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    std::int64_t frames_ = 0;
};

}  // namespace quorvo
