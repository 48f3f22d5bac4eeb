#pragma once

#include "platform/display/Motion.h"
#include "platform/display/Stage.h"

namespace quorvo {

class SoundChannel;

/// The base of every screen, panel, row and widget: fitting to the stage, navigation movements, and sound.
class TNavigationBase : public Clip {
public:
    /// Seconds that a navigation movement takes.
    static constexpr double tween_tempo = 0.3;
    using Action = std::function<void()>;

    explicit TNavigationBase(Layout layout = {}) : Clip(std::move(layout)) {}

    virtual void start() {}
    /// The back key, while this is the active view.
    virtual void myOnBack() {}
    void setActiveView();

    /// False while slot 1, slot 2 or the transition is in use; a screen then ignores its buttons.
    bool canITween() const;

    void sound_Click();
    static void sound_Avanti();
    static void sound_RispostaCorretta();
    static void sound_RispostaErrata();
    /// Going back is silent.
    static void sound_Indietro() {}
    /// Fades the music out and starts that track; the empty name asks for silence.
    void startSoundBase(std::string_view soundTrack) const;

    /// Scales by the stage's height, unless the clip is marked as fitted; does not mark it.
    static void calculateScaleFactor(Clip& clip);
    /// Scales by the stage's width, once.
    static void calculateScaleFactorW(Clip& clip);
    /// Stretches over the stage.
    static void calculateScaleFactorWH(Clip& clip);
    /// Places at percentages of the stage; -1 leaves a coordinate alone.
    static void percentualeToPixel(Clip& clip, int xp, int yp);
    static Clip& calculatePositionCenterX(Clip& clip);
    static void calculatePositionCenterY(Clip& clip);

    /// Where a clip waits off the stage.
    static double offRight() { return stage().width() + 50; }
    static double offLeft(const Clip& clip) { return -clip.width() - 50; }

protected:
    void created() override;

    static void slide(Tween& slot, Clip& clip, double toX, Ease ease, Action done = {});
    /// Puts the clip at `fromX` first.
    static void slideFrom(Tween& slot, Clip& clip, double fromX, double toX, Ease ease, Action done = {});
    /// The answer to a press: flashes the control in `myTM`, then acts.
    void flashThen(Clip& control, Action action);

    /// How a section opens: in from the right.
    void slideIn(Action done = {});
    /// How a section closes, unless it is moving: out to the right, then the home screen.
    void slideOutToDashBoard();

    Tween myTween1;
    Tween myTween2;
    /// These never hold the screen up.
    Tween myTween3;
    Tween myTween4;
    Tween myTM;

private:
    std::shared_ptr<SoundChannel> mySoundChannel2;
};

}  // namespace quorvo
