/*
 * Times one question and reports its outcome to the game. After the slide and the reading time the
 * answers appear and a frame ticker follows the clock, until a press or the limit leads to
 * tempoEsaurito(). The two optional times tell the phases apart: without a start nothing counts,
 * and with an end the time stands still and presses are ignored. The handover comes after the
 * reveal delay, whether or not there was an answer.
 */
#include "dadu/game/Gioca_Nuova_Partita_Domanda.h"

#include <algorithm>
#include <cmath>

#include "dadu/game/GameTime.h"
#include "dadu/game/Gioca_NuovaPartita.h"
#include "shell/Formats.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr double readingMs = 1100;
constexpr double suspenseMs = 555;
constexpr double revealMs = 1200;
/// How long the countdown sound rings on after the limit.
constexpr double soundTailMs = 1000;
/// A hundred for each of the ring's eight segments.
constexpr int ringFrames = 800;

}  // namespace

Gioca_Nuova_Partita_Domanda::Gioca_Nuova_Partita_Domanda(Gioca_NuovaPartita& game, Ref<i_Domanda> domanda)
    : TNavigationBase("dadu/Gioca_Nuova_Partita_Domanda"),
      myNuovaPartita(game),
      myDomanda(std::move(domanda)),
      limitMs_(static_cast<int>(limitSeconds(*myDomanda) * 1000)),
      mySoundConto(device().audio, "Sound_ContoAllaRovescia") {
    for (auto* button : myArrayRisposte) {
        button->myOnMouseDown.connect(*this, [this, button] { onRispostaSelected(*button); });
    }
}

void Gioca_Nuova_Partita_Domanda::start() {
    calculateScaleFactorW(*this);
    tempo_txt.setText(shortestText(limitSeconds(*myDomanda)) + "s");
    UI_mc.hide();
    showTimes();
    slideFrom(myTween1, myPulsantieraDemo_mc, -myPulsantieraDemo_mc.width(), 0, Ease::StrongOut,
              [this] { showQuestion(); });
}

void Gioca_Nuova_Partita_Domanda::showQuestion() {
    if (const auto testo = myDomanda->inc_DomandaTesto.get(0)) testo_domanda_txt.setText(firstText(testo->traduzioni));
    quesito_txt.setText(std::to_string(myNuovaPartita.myDomandaEstratteDB.size()) + "/" +
                        std::to_string(myNuovaPartita.myDomandeDB.size()));
    myCountDown.start(readingMs, [this] { startCountDown(); });
    UI_mc.show();
    myTM.flash(UI_mc, tween_tempo);
}

void Gioca_Nuova_Partita_Domanda::startCountDown() {
    const RefList<i_DomandaRisposte> risposte = arrangeAnswers(device().random, *myDomanda);
    // Keys beyond the last answer get null, which makes their buttons disappear.
    for (std::size_t key = 0; key < answerKeys; ++key) myArrayRisposte[key]->setDomanda(risposte.get(key));
    myTempoIniziale = device().clock.elapsedMs();
    ticker_.start([this] { myOnStartCountDown_Start(); });

    if (!database().is_audio_play) return;
    // The sound must end with the time, so for a limit longer than itself it comes in late.
    const double from = mySoundConto.length() - soundTailMs - limitMs_;
    // For a sound of 13,000 ms, a limit of 5,000 starts it at 7,000. A limit of 20,000 gives
    // -8,000, so it starts eight seconds later.
    if (from >= 0) return mySoundConto.play(from);
    myCountDown.start(-from, [this] { mySoundConto.play(); });
}

int Gioca_Nuova_Partita_Domanda::getTempoRisposta() const {
    // Before the countdown this is 0, so showTimes() can already show the full limit.
    if (!myTempoIniziale) return 0;
    const double elapsed = myTempoFinale.value_or(device().clock.elapsedMs()) - *myTempoIniziale;
    // A frame may come late: 12,016 ms against a limit of 12,000 counts as 12,000, and the
    // countdown never falls below zero.
    return static_cast<int>(std::min<double>(std::round(elapsed), limitMs_));
}

void Gioca_Nuova_Partita_Domanda::myOnStartCountDown_Start() {
    getTempoRisposta() < limitMs_ ? showTimes() : tempoEsaurito();
}

void Gioca_Nuova_Partita_Domanda::showTimes() {
    const int elapsed = getTempoRisposta();
    tempo_partita_txt.setText(gameTimeText(myNuovaPartita.getTempoTutteLeRisposte() + elapsed));
    countdown_txt.setText(fixedText((limitMs_ - elapsed) / 1000.0, 2));
    // At 6,000 of 12,000 ms this is frame 400; the start gives 0 and is raised to 1. The product
    // is a double because 800 times a day's milliseconds would overflow an int.
    countdown_grafico_mc.setFrame(std::max(1, static_cast<int>(double{ringFrames} * elapsed / limitMs_)));
}

void Gioca_Nuova_Partita_Domanda::onRispostaSelected(Gioca_NuovaPartita_Risposta& button) {
    // Once the time has ended, by a press or by the limit, later presses must not change the
    // outcome.
    if (myTempoFinale) return;
    myDomandaRispostaSelected = button.getRisposta();
    tempoEsaurito();
    // Not null here, since a button reports presses only when it has an answer.
    ++myDomandaRispostaSelected->numero_selezioni;
    if (const auto testo = myDomanda->inc_DomandaTesto.get(0)) ++testo->numero_visualizzazioni;
    for (auto* each : myArrayRisposte) each == &button ? each->setAsSelected() : each->setAsNotSelected();
    // Only a choice cuts the sound short; after a time-out its tail rings on.
    mySoundConto.stopWithFadeOut();
}

void Gioca_Nuova_Partita_Domanda::tempoEsaurito() {
    // Fixed first, because the texts below and the time handed over later are both computed from
    // it.
    myTempoFinale = device().clock.elapsedMs();
    ticker_.stop();
    // This timer may still be waiting to start the sound, which would otherwise begin after an
    // early answer.
    myCountDown.stop();
    showTimes();
    myTimerFinale.start(suspenseMs, [this] {
        // Who lets the time run out does not learn the answer.
        if (myDomandaRispostaSelected) {
            for (auto* button : myArrayRisposte) button->showAV();
        }
        // Started only when the suspense is over, so the game hears of the outcome 555 + 1,200 =
        // 1,755 ms after the end.
        myTimerFinale.start(
            revealMs, [this] { myNuovaPartita.onRispostaSelected(myDomandaRispostaSelected, getTempoRisposta()); });
    });
}

}  // namespace quorvo
