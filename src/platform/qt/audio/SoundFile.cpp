/*
 * Decodes a file with libsndfile, accepting only stereo at the app's rate so that frames need no
 * conversion; a refused file is closed at once and then behaves as an empty one.
 */
#include "audio/SoundFile.h"

#include <sndfile.h>

namespace quorvo {

static_assert(sizeof(StereoFrame) == 2 * sizeof(float), "frames are handed around as interleaved samples");

SoundFile::SoundFile(const std::filesystem::path& path) : file_(nullptr, sf_close) {
    SF_INFO info{};
    file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    // A file that is cut short reports an endless length.
    if (file_ && info.channels == 2 && info.samplerate == sampleRate && info.frames != SF_COUNT_MAX) {
        frames_ = info.frames;
    } else {
        file_.reset();
    }
}

bool SoundFile::seek(std::int64_t frame) {
    // sf_seek answers -1 for a place outside the file, which equals no valid frame.
    return file_ && sf_seek(file_.get(), frame, SEEK_SET) == frame;
}

std::size_t SoundFile::read(std::span<StereoFrame> frames) {
    if (!file_) return 0;
    return sf_readf_float(file_.get(), reinterpret_cast<float*>(frames.data()), std::ssize(frames));
}

}  // namespace quorvo
