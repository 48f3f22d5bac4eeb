/*
 * Gives screens and widgets their shared sounds, fitting and movements. Sounds depend on the
 * database's audio flag, and fitting depends on a clip's `scalefactor` mark, which keeps a clip
 * from being scaled twice. Movements run in tween slots, and `canITween` reads three of these to
 * tell whether a screen is busy. A section enters and leaves through `myTween1`, and leaving ends
 * in the app's `openDashBoard`.
 */
#include "shell/TNavigationBase.h"

#include <cmath>

#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

std::shared_ptr<SoundChannel> playEffect(std::string_view sound) {
    // Null when the sound is switched off, so a kept channel must be tested before use.
    return database().is_audio_play ? device().audio.play(sound, 0, 0, 1) : nullptr;
}

// Without the small addition, 100 * 0.29, computed as 28.999999999999996, would be cut to 28
// instead of 29.
void scaleToWholePixels(Clip& clip, double factor) {
    // A product that is whole by rights may fall short of it by a rounding error.
    const auto whole = [](double pixels) { return std::trunc(pixels + 1e-6); };
    clip.setWidth(whole(clip.width() * factor));
    clip.setHeight(whole(clip.height() * factor));
}

}  // namespace

void TNavigationBase::created() {
    // Counted once at creation, so a screen that is set aside and hosted again adds no second page
    // view.
    device().analytics.trackPageview(className());
}

void TNavigationBase::setActiveView() {
    app().setActiveView(this);
}

bool TNavigationBase::canITween() const {
    // Slots 3 and 4 are left out, so movements there do not block the buttons.
    if (!myTween1.playing() && !myTween2.playing() && !myTM.playing()) return true;
    trace("cant tween");
    return false;
}

void TNavigationBase::sound_Click() {
    // Quick presses do not pile up clicks: a new one starts only when the last has ended. The
    // other effects keep no channel and may overlap.
    if (!mySoundChannel2 || !mySoundChannel2->playing()) mySoundChannel2 = playEffect("Sound_Click");
}

void TNavigationBase::sound_Avanti() {
    playEffect("Sound_Avanti");
}

void TNavigationBase::sound_RispostaCorretta() {
    playEffect("Sound_RispostaCorretta");
}

void TNavigationBase::sound_RispostaErrata() {
    playEffect("Sound_RispostaErrata");
}

void TNavigationBase::startSoundBase(std::string_view soundTrack) const {
    app().music.startSoundBase(*this, soundTrack);
}

void TNavigationBase::calculateScaleFactor(Clip& clip) {
    // As the mark is not set here, a second call scales again: at a factor of 1.5, a height of 100
    // becomes 150, then 225.
    if (!clip.scalefactor) scaleToWholePixels(clip, stage().height() / referenceHeight);
}

void TNavigationBase::calculateScaleFactorW(Clip& clip) {
    if (!std::exchange(clip.scalefactor, true)) scaleToWholePixels(clip, stage().scale());
}

void TNavigationBase::calculateScaleFactorWH(Clip& clip) {
    clip.setWidth(stage().width());
    clip.setHeight(stage().height());
    // The mark makes both scaling methods leave the stretched clip alone from now on.
    clip.scalefactor = true;
}

void TNavigationBase::percentualeToPixel(Clip& clip, int xp, int yp) {
    // On a stage 640 wide, an `xp` of 25 gives x = 160.
    if (xp != -1) clip.setX(stage().width() / 100.0 * xp);
    if (yp != -1) clip.setY(stage().height() / 100.0 * yp);
}

Clip& TNavigationBase::calculatePositionCenterX(Clip& clip) {
    // Cut to a whole pixel: a clip 100 wide on a stage of 641 lands at 270, not 270.5.
    clip.setX(std::trunc((stage().width() - clip.width()) / 2));
    return clip;
}

void TNavigationBase::calculatePositionCenterY(Clip& clip) {
    clip.setY(std::trunc((stage().height() - clip.height()) / 2));
}

void TNavigationBase::slide(Tween& slot, Clip& clip, double toX, Ease ease, Action done) {
    slot.slide(clip, toX, tween_tempo, ease, std::move(done));
}

void TNavigationBase::slideFrom(Tween& slot, Clip& clip, double fromX, double toX, Ease ease, Action done) {
    clip.setX(fromX);
    slide(slot, clip, toX, ease, std::move(done));
}

void TNavigationBase::flashThen(Clip& control, Action action) {
    // The flash occupies `myTM`, so `canITween()` is false until it ends.
    myTM.flash(control, tween_tempo, std::move(action));
}

void TNavigationBase::slideIn(Action done) {
    slideFrom(myTween1, *this, offRight(), 0, Ease::StrongIn, std::move(done));
}

void TNavigationBase::slideOutToDashBoard() {
    if (!canITween()) return;
    sound_Indietro();
    // Captures nothing of this screen, because `openDashBoard` removes the hosted screens.
    slide(myTween1, *this, offRight(), Ease::StrongIn, [] { app().openDashBoard(); });
}

}  // namespace quorvo
