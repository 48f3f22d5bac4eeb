/*
 * Runs a game as a chain of screens, each sliding out before the next one opens. After the
 * opening, a question and its interstitial alternate until the draw yields nothing, and then the
 * game is stored and its result shown. The drawn questions and the game record are shared by the
 * whole chain, so the record has to exist before the first question opens. Giving up leaves the
 * chain early and ends in the controller's onExit().
 */
#include "dadu/game/Gioca_NuovaPartita.h"

#include "dadu/game/Answers.h"
#include "dadu/game/Gioca_NuovaPartita_ADV.h"
#include "dadu/game/Gioca_Nuova_Partita_Domanda.h"
#include "dadu/game/QuestionDraw.h"
#include "dadu/result/Gioca_NuovaPartita_ConclusioneSettimanale.h"
#include "platform/Adverts.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

/// The percentage that marks a game as abandoned.
constexpr int abandoned = -1;

}  // namespace

Gioca_NuovaPartita::Gioca_NuovaPartita(IControllerDiPartita& controller)
    : TNavigationBase("dadu/Gioca_NuovaPartita"), myIControllerDiPartita(controller) {
    myInizializzazionePartitaInCorso_mc.hide();
    device().adverts.showBanner();
}

// screen_ holds a single screen, so an earlier one must be gone first; later screens are therefore
// opened from the action given to close().
template <typename Screen, typename... Args>
void Gioca_NuovaPartita::open(Args&&... args) {
    screen_ = &add<Screen>(*this, std::forward<Args>(args)...);
    screen_->start();
}

void Gioca_NuovaPartita::close(double seconds, Action then) {
    // Only the open screen asks to be closed; a call with none open has nothing to move on from.
    if (!screen_) return;
    myTween1.slide(*screen_, offLeft(*screen_), seconds, Ease::StrongIn, [this, then = std::move(then)] {
        // The screen is tested again because it may have gone during the slide; the next step runs
        // either way.
        if (screen_) screen_->remove();
        then();
    });
}

void Gioca_NuovaPartita::start() {
    myDomandeDB = myIControllerDiPartita.getDomandePerPartita();
    startSoundBase("");
    setActiveView();

    Clip& opening = myInizializzazionePartitaInCorso_mc;
    opening.show();
    calculateScaleFactorW(opening);
    calculatePositionCenterY(calculatePositionCenterX(opening));
    // The game record is made only after the second slide, when the opening has left the stage.
    slideFrom(myTween1, opening, offRight(), opening.x(), Ease::StrongOut, [this, &opening] {
        slide(myTween1, opening, offLeft(opening), Ease::StrongIn, [this, &opening] {
            opening.hide();
            startNewGame();
        });
    });
}

void Gioca_NuovaPartita::startNewGame() {
    myPartitaDB = makeRef<i_MobilePartiteSettimanali_Partita>({
        .data_partita = device().clock.now(),
        .risposte = RefList<i_MobilePartiteSettimanali_Partita_Risposte>::makeEmpty(),
        .percentuale_risposte_esatte = myIControllerDiPartita.getPercentualeRispostaEsatta(),
    });
    startNextDomanda();
}

void Gioca_NuovaPartita::startNextDomanda() {
    const Ref<i_Domanda> domanda = drawQuestion(device().random, myDomandeDB, myDomandaEstratteDB);
    // A null draw is the normal end of the game, and also what an empty question list leads to at
    // once.
    if (!domanda) return finish();
    // Added before the screen opens, because that screen shows the list's size as its number and
    // onRispostaSelected() reads the last entry.
    myDomandaEstratteDB.push_back(domanda);
    open<Gioca_Nuova_Partita_Domanda>(domanda);
}

void Gioca_NuovaPartita::onRispostaSelected(const Ref<i_DomandaRisposte>& risposta, int tempo_risposta) {
    const Ref<i_Domanda> domanda = myDomandaEstratteDB.back();
    // A time-out is recorded as well, with an empty text, so each question played leaves one
    // entry.
    myPartitaDB->risposte.push_back(makeRef<i_MobilePartiteSettimanali_Partita_Risposte>({
        .DomandaId = domanda->Id,
        .data_risposta = device().clock.now(),
        .tempo_risposta = tempo_risposta,
        .tipologia_risposta = recordedKind(risposta),
        .risposta_testuale = risposta ? firstText(risposta->traduzioni) : "",
        .PacchettoId = domanda->PacchettoId,
    }));
    // The total grows with each showing, while the count of persons is set to 1 and stays there
    // however often the question returns.
    ++domanda->myStat->numero_visualizzazioni_totali;
    domanda->myStat->numero_visualizzazioni_persone = 1;

    close(tween_tempo, [this, domanda] { open<Gioca_NuovaPartita_ADV>(firstText(domanda->note_a_video)); });
    app().flushDatabase();
}

void Gioca_NuovaPartita::onADVComplete() {
    close(tween_tempo / 2, [this] { startNextDomanda(); });
}

// Reached only from startNextDomanda(), when no screen is open any more.
void Gioca_NuovaPartita::finish() {
    device().adverts.hideBanner();
    database().myPartiteSettimanali.push_back(myPartitaDB);
    open<Gioca_NuovaPartita_ConclusioneSettimanale>();
    myNuovaPartita_Conclusione = screen_;
    app().flushDatabase();
}

// The mark replaces the percentage set at the start. The record is sent but not added to the
// database's list, unlike in finish().
void Gioca_NuovaPartita::onADVCompleteExitNow() {
    myPartitaDB->percentuale_risposte_esatte = abandoned;
    const auto storeVersion = [](const Ref<r_AggiornaClassificaSettimanale>& reply) {
        if (!reply->result) return;
        database().resync_version = reply->result->version;
        app().flushDatabase();
    };
    // The reply is tied to app() and captures nothing of this game, which onExit() may have ended
    // by then.
    app().myMobileClient.aggiornaClassificaAdUtenteSettimanale(abandoned, {myPartitaDB}, {}, {app(), storeVersion});
    close(tween_tempo, [this] {
        app().flushDatabase();
        myIControllerDiPartita.onExit();
    });
}

void Gioca_NuovaPartita::onADVCompleteExitNow_CloseADV() {
    device().adverts.hideBanner();
}

// A time-out counts with its full limit: answers of 3,200 ms and 12,000 ms give 15,200.
int Gioca_NuovaPartita::getTempoTutteLeRisposte() const {
    int total = 0;
    for (const auto& risposta : myPartitaDB->risposte) total += risposta->tempo_risposta;
    return total;
}

}  // namespace quorvo
