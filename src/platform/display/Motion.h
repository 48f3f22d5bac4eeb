#pragma once

#include <functional>
#include <memory>

// Things that happen over time. Each is a member of whoever it works for, and stops when that is destroyed.
// Starting one again drops the former run, whose end is never reported.

namespace quorvo {

class Clip;

/// Calls a function at every frame.
class FrameStep {
public:
    FrameStep() = default;
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

    void start(std::function<void()> step);
    void stop() { step_.reset(); }
    bool running() const { return step_ != nullptr; }

private:
    std::shared_ptr<std::function<void()>> step_;
};

/// Calls a function once, at the first frame after a delay.
class Timer {
public:
    void start(double delayMs, std::function<void()> action);
    void stop() { step_.stop(); }
    bool running() const { return step_.running(); }

private:
    FrameStep step_;
};

/// The strong curves follow the fifth power of the time.
enum class Ease { Linear, StrongIn, StrongOut, SineIn };

double eased(Ease ease, double fraction);

/// Moves a number from one value to another.
class Tween {
public:
    /// `apply` gets `from` at once and exactly `to` at the end; `done` runs when the tween no longer counts as playing.
    void start(double from, double to, double seconds, Ease ease, std::function<void(double)> apply,
               std::function<void()> done = {});

    // These go on to their end, and report it, even if the clip is removed meanwhile.
    void slide(Clip& clip, double toX, double seconds, Ease ease, std::function<void()> done = {});
    void fade(Clip& clip, double toAlpha, double seconds, Ease ease, std::function<void()> done = {});
    /// The photographer's flash that answers a press or reveals a clip.
    void flash(Clip& clip, double seconds, std::function<void()> done = {});
    /// Wipes a whole screen away, from its top left corner.
    void wipeOut(Clip& screen, double seconds, std::function<void()> done);

    void stop() { step_.stop(); }
    bool playing() const { return step_.running(); }

private:
    FrameStep step_;
};

}  // namespace quorvo
