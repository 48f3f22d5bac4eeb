/*
 * Runs things over time by one mechanism: a step held by a shared pointer, which the stage knows
 * only weakly and calls at every frame until the pointer is dropped. Timer and Tween put a closure
 * into such a step that compares the stage's clock with their own time. Both stop before they
 * report, so a handler may start the same object again.
 */
#include "platform/display/Motion.h"

#include <cmath>
#include <numbers>

#include "platform/display/Stage.h"

namespace quorvo {

namespace {

/// Eighteen frames are 300 ms, though their sum falls short of it by a rounding error.
constexpr double toleranceMs = 1e-3;

double nowMs() {
    return stage().clock().elapsedMs();
}

std::function<void(double)> setting(Clip& clip, void (Clip::*setter)(double)) {
    return [target = Watched(&clip), setter](double value) {
        if (target) (target.get()->*setter)(value);
    };
}

}  // namespace

void FrameStep::start(std::function<void()> step) {
    step_ = std::make_shared<std::function<void()>>(std::move(step));
    stage().everyFrame(step_);
}

void Timer::start(double delayMs, std::function<void()> action) {
    step_.start([this, due = nowMs() + delayMs, action = std::move(action)] {
        if (nowMs() + toleranceMs < due) return;
        // From here on, only the lock that Stage::tick holds on the step keeps this closure alive.
        stop();
        action();
    });
}

double eased(Ease ease, double fraction) {
    switch (ease) {
        case Ease::StrongIn: return std::pow(fraction, 5);
        // Halfway through the time this gives 1 - 0.5^5, about 0.97, where StrongIn gives 0.03.
        case Ease::StrongOut: return 1 - std::pow(1 - fraction, 5);
        case Ease::SineIn: return 1 - std::cos(fraction * std::numbers::pi / 2);
        case Ease::Linear: break;
    }
    return fraction;
}

void Tween::start(double from, double to, double seconds, Ease ease, std::function<void(double)> apply,
                  std::function<void()> done) {
    apply(from);
    step_.start([=, this, start = nowMs(), apply = std::move(apply), done = std::move(done)] {
        const double elapsed = nowMs() - start;
        // A tween of zero seconds ends at its first frame, without reaching the division by its
        // length.
        if (elapsed + toleranceMs < seconds * 1000) {
            apply(std::lerp(from, to, eased(ease, elapsed / (seconds * 1000))));
            return;
        }
        stop();
        apply(to);
        if (done) done();
    });
}

void Tween::slide(Clip& clip, double toX, double seconds, Ease ease, std::function<void()> done) {
    start(clip.x(), toX, seconds, ease, setting(clip, &Clip::setX), std::move(done));
}

void Tween::fade(Clip& clip, double toAlpha, double seconds, Ease ease, std::function<void()> done) {
    start(clip.alpha(), toAlpha, seconds, ease, setting(clip, &Clip::setAlpha), std::move(done));
}

void Tween::flash(Clip& clip, double seconds, std::function<void()> done) {
    start(1, 0, seconds, Ease::StrongOut, setting(clip, &Clip::setFlash), std::move(done));
}

void Tween::wipeOut(Clip& screen, double seconds, std::function<void()> done) {
    const auto shrink = [target = Watched(&screen)](double gone) {
        const Size all = stage().scene().size();
        if (!target) return;
        // On a scene of 400 by 600, a `gone` of 0.5 leaves the lower right quarter: 200, 300, 200,
        // 300.
        target->setMask(Rect{all.width * gone, all.height * gone, all.width * (1 - gone), all.height * (1 - gone)});
    };
    start(0, 1, seconds, Ease::StrongOut, shrink, std::move(done));
}

}  // namespace quorvo
