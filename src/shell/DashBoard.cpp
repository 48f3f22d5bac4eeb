/*
 * Lays out the home screen and ties its icons, logo and keypad together. The keypad reports its
 * moves to onMovePulsantiera, which shows or hides the logo and changes the music, and its chosen
 * section to onSelectedBottone, which slides the keypad out to the left. In return it asks
 * isFingerOnIcon before it follows a finger.
 */
#include "shell/DashBoard.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

void DashBoard::start() {
    calculateScaleFactorWH(background_legno);
    myDashBoard_Pulsantiera.scaleToWidth(stage().width() - 30);
    calculatePositionCenterX(myDashBoard_Pulsantiera).setY(0);
    placeIcons();
    myDashBoard_ADV.hide();

    // The flag is copied when the screen starts, so a later change of is_registrato does not reach
    // this handler.
    onPress(configura_mc, [this, registered = database().is_registrato] {
        if (!canITween()) return;
        flashThen(configura_mc, [=] {
            // A player whose session has ended logs in again before anything else.
            if (app().isSessionEnded()) return app().openRegistratiHome();
            registered ? app().openModificaProfilo() : app().openGioca("registrati");
        });
    });

    calculateScaleFactorW(logo_animazione_mc);
    calculatePositionCenterX(logo_animazione_mc);
    calculatePositionCenterY(logo_animazione_mc);
    logo_animazione_mc.hide();

    help_mc.setTopic("DASHBOARD", "DASHBOARD");
    startSoundBase("SoundBase_PulsDashBoard");
}

void DashBoard::placeIcons() {
    calculateScaleFactorW(configura_mc);
    calculateScaleFactorW(help_mc);
    calculateScaleFactorW(soundicon_mc);
    // The right edge goes to 97% of the stage: an icon 100 wide on a stage of 1000 starts at 870.
    // The other two icons take their places from this one, so it is placed first.
    configura_mc.setX(stage().width() * 0.97 - configura_mc.width());
    help_mc.moveTo(configura_mc.x() + (configura_mc.width() - help_mc.width()) / 2,
                   configura_mc.y() + configura_mc.height() + 10);
    soundicon_mc.moveTo(help_mc.x(), help_mc.y() + help_mc.height() + 10);
}

bool DashBoard::isFingerOnIcon() const {
    const auto covers = [](const Clip& icon) { return icon.stageBounds().contains(stage().finger()); };
    return covers(configura_mc) || covers(help_mc) || covers(soundicon_mc);
}

void DashBoard::onMovePulsantiera() {
    const auto bottom = [](const Clip& clip) { return clip.y() + clip.height(); };
    const bool uncovered = bottom(myDashBoard_Pulsantiera) <= bottom(logo_animazione_mc);
    // The keypad calls this on every frame that it follows the finger. Only a change may pass, or
    // the logo and the music would start over each time.
    if (uncovered == logo_animazione_mc.visible()) return;

    logo_animazione_mc.setVisible(uncovered);
    startSoundBase(uncovered ? "SoundBase_UnIdeaBrumetta" : "SoundBase_PulsDashBoard");
    const auto show = [this](double frame) { logo_animazione_mc.setFrame(static_cast<int>(frame)); };
    const int frames = logo_animazione_mc.frameCount();
    // When the logo is covered the tween runs from 1 to 1, which keeps it on its first frame.
    myTween3.start(1, uncovered ? frames : 1, frames * Stage::frameMs / 1000, Ease::Linear, show);
}

void DashBoard::onSelectedBottone(const Section& section) {
    if (!canITween()) return;
    slide(myTween1, myDashBoard_Pulsantiera, -myDashBoard_Pulsantiera.width(), Ease::StrongIn, section.open);
    myTween2.fade(*this, 0, tween_tempo, Ease::StrongIn);
}

}  // namespace quorvo
