/*
 * Runs the film's frames by a tween, over its own music, and tells the app when they end or a
 * press cuts them short.
 */
#include "shell/IntroMovie.h"

#include <cmath>

#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr int frames = 209;

}  // namespace

IntroMovie::IntroMovie() : TNavigationBase("shell/IntroMovie") {
    onPress(*this, [this] { introConclusa(); });
}

void IntroMovie::start() {
    calculateScaleFactorWH(IntroMovie_Sfondo_mc);
    calculateScaleFactorW(logo_mc);
    calculateScaleFactorW(IntroMovie_Skip_mc);
    IntroMovie_Skip_mc.moveTo(stage().width() - IntroMovie_Skip_mc.width() - 50,
                              stage().height() - IntroMovie_Skip_mc.height() - 50);

    const auto show = [this](double frame) { setFrame(static_cast<int>(std::lround(frame))); };
    // From frame 1 to frame 209 there are 208 steps, hence the frames less one.
    myTween1.start(1, frames, (frames - 1) * Stage::frameMs / 1000, Ease::Linear, show, [this] { introConclusa(); });
    startSoundBase("SoundBase_Intro");
}

void IntroMovie::introConclusa() {
    // A press during the short wait must not start it again.
    if (myTimer.running()) return;
    myTween1.stop();
    myTimer.start(100, [] { app().introConclusa(); });
}

}  // namespace quorvo
