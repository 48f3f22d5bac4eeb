/*
 * Mixes the playing sounds, block by block. A new voice waits in one list under the lock; the next
 * render moves it to a second, where it stays until it reports itself over. Volume and stop
 * requests reach a voice through atomics, read as it starts on a block.
 */
#include "audio/Mixer.h"

#include <algorithm>

namespace quorvo {

Voice::Voice(SoundFile file, std::int64_t firstFrame, int loops, float volume)
    : volume_(volume), file_(std::move(file)), firstFrame_(firstFrame), loopsLeft_(loops) {}

void Voice::addTo(std::span<StereoFrame> block) {
    const bool stopped = stopped_;
    const float target = stopped ? 0 : volume_.load();
    if (!begun_) {
        begun_ = true;
        // A sound keeps its own attack; one entered midway is faded in.
        if (firstFrame_ == 0) {
            gain_ = target;
        } else if (!file_.seek(firstFrame_)) {
            over_ = true;
            return;
        }
    }

    decoded_.resize(block.size());
    const std::size_t count = decode(decoded_);
    // From gain 0 to 1 over 1024 frames, the first gets 1/1024 and the last exactly 1, so the next
    // block continues without a jump.
    const float step = (target - gain_) / static_cast<float>(block.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float gain = gain_ + step * static_cast<float>(i + 1);
        block[i].left += decoded_[i].left * gain;
        block[i].right += decoded_[i].right * gain;
    }
    gain_ = target;
    // A stopped voice still plays this block down to zero; a short count means that the file and
    // its loops are used up.
    over_ = stopped || count < block.size();
}

std::size_t Voice::decode(std::span<StereoFrame> frames) {
    std::size_t count = file_.read(frames);
    // Even a file without frames ends this, since each pass uses up a loop.
    while (count < frames.size() && loopsLeft_ > 0 && file_.seek(0)) {
        --loopsLeft_;
        count += file_.read(frames.subspan(count));
    }
    return count;
}

void Mixer::add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex_);
    arriving_.push_back(std::move(voice));
}

void Mixer::render(std::span<StereoFrame> block) {
    {
        const std::scoped_lock lock(mutex_);
        sounding_.insert(sounding_.end(), arriving_.begin(), arriving_.end());
        arriving_.clear();
    }
    std::fill(block.begin(), block.end(), StereoFrame{});
    for (const auto& voice : sounding_) voice->addTo(block);
    std::erase_if(sounding_, [](const auto& voice) { return voice->over(); });
    for (auto& frame : block) frame = {std::clamp(frame.left, -1.F, 1.F), std::clamp(frame.right, -1.F, 1.F)};
}

}  // namespace quorvo
