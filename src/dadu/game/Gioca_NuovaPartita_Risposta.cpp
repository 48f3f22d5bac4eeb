/*
 * Keeps a button and its key in step: setDomanda() fills them, a choice marks or dims the button,
 * and showAV() judges it from the stored answer and is_selected.
 */
#include "dadu/game/Gioca_NuovaPartita_Risposta.h"

#include "dadu/game/Answers.h"

namespace quorvo {

namespace {

constexpr double dimmed = 0.3;

}  // namespace

Gioca_NuovaPartita_Risposta::Gioca_NuovaPartita_Risposta(Layout layout, Clip& key)
    : TNavigationBase(std::move(layout)), key_(key) {
    vf_mc.hide();
}

void Gioca_NuovaPartita_Risposta::setDomanda(Ref<i_DomandaRisposte> risposta) {
    risposta_ = std::move(risposta);
    // Presses are connected only further down, so a letter without an answer never reports one.
    if (!risposta_) {
        hide();
        key_.setAlpha(dimmed);
        return;
    }
    myRisposta_txt.setText(firstText(risposta_->traduzioni));
    setFrame("open");
    onPress(*this, [this] { myOnMouseDown(); });
    onPress(key_, [this] { myOnMouseDown(); });
}

void Gioca_NuovaPartita_Risposta::setAsSelected() {
    is_selected = true;
    setFrame("chosen");
    myTM.flash(*this, tween_tempo);
    myTween3.flash(key_, tween_tempo);
}

void Gioca_NuovaPartita_Risposta::setAsNotSelected() {
    setAlpha(dimmed);
}

void Gioca_NuovaPartita_Risposta::showAV() {
    if (!risposta_) return;
    const bool right = isRight(*risposta_);
    // A wrong answer that was not chosen stays dimmed. A right one that was missed returns to full
    // strength, but silently.
    if (!right && !is_selected) return;
    if (is_selected) right ? sound_RispostaCorretta() : sound_RispostaErrata();
    setAlpha(1);
    vf_mc.setFrame(right ? 1 : 2);
    vf_mc.show();
    myTween4.flash(vf_mc, tween_tempo);
}

}  // namespace quorvo
