/*
 * Closes a weekly game: it shows the time and the stored week, then publishes the game when the
 * player asks. A good reply is written to the database first and then shown, so showWeek() reads
 * the new figures. After that the pop-ups come in turn, the bonuses if there are some and then the
 * verdict, which waits in is_agg_punteggio_superato. The frame and alpha of the publish button are
 * the state that decides whether a press counts.
 */
#include "dadu/result/Gioca_NuovaPartita_ConclusioneSettimanale.h"

#include "api/ErrorCodes.h"
#include "dadu/game/GameTime.h"
#include "dadu/game/Gioca_NuovaPartita.h"
#include "dadu/result/PopUps.h"
#include "dadu/result/WeekRules.h"
#include "shell/Formats.h"
#include "shell/QuorvoMobile.h"
#include "shell/Widgets.h"

namespace quorvo {

namespace {

// Frames of the publish button. Published blocks further presses for good, while Failed leaves the
// button open to another try.
enum PublishFrame { Idle = 1, Published = 2, Failed = 3 };
/// Why a publish failed.
enum OutcomeFrame { Unreachable = 1, SessionRefused = 2 };

// Alpha doubles as state: the publish button takes a press at exactly 1, so the waiting value also
// blocks a second request while the first is under way.
constexpr double locked = 0.3;
constexpr double waiting = 0.2;

void showPoints(Clip& panel, std::string_view field, double points) {
    panel.take<TextField>(field).setText(numberDelimiter2(points, "."));
}

/// Stores the week as the service now sees it. True when this game beat the week's best.
bool storeWeek(const i_AggiornaClassificaSettimanale& result) {
    QuorvoMobileDB& db = database();
    // The comparison must come before the new best is stored. With 900 stored and a game of 1000
    // the answer is true; had 1000 been written first, the game would merely tie with itself and
    // the answer would be false.
    const bool superato = beatsWeeklyBest(result, db.partita_settimanale_miglior_punteggio);
    db.resync_version = result.version;
    db.partita_settimanale_miglior_punteggio = bestWithoutBonus(result);
    db.partita_settimanale_totale_bonus_partite = result.totale_bonus_partite;
    app().flushDatabase();
    return superato;
}

void onVediClassifica() {
    app().openClassificaFromStatistichePartita();
}

}  // namespace

Gioca_NuovaPartita_ConclusioneSettimanale::Gioca_NuovaPartita_ConclusioneSettimanale(Gioca_NuovaPartita& game)
    : TNavigationBase("dadu/Gioca_NuovaPartita_ConclusioneSettimanale"), myNuovaPartita(game) {
    setActiveView();
}

void Gioca_NuovaPartita_ConclusioneSettimanale::start() {
    onPress(take("esci_mc"), [this] { myOnBack(); });
    offer(pubblica_mc, [this] { myOnPubblicaESalva(); });
    // These two buttons are dimmed and have no handler yet; the published result brings both.
    classifica_mc.setAlpha(locked);
    bonus_point_mc.setAlpha(locked);
    calculateScaleFactorW(UI2_mc);
    take<TextField>("tempo_totale_txt").setText(totalTimeText(myNuovaPartita.getTempoTutteLeRisposte()));
    // Before publishing, these are the figures the device already holds.
    showWeek();
    take<HelpIcon>("help_mc").setTopic("GIOCA_SFIDASETTIMANALE_CONCLUSIONE", "GIOCA_SFIDASETTIMANALE");
    startSoundBase("SoundBase_StatisticheFinePartita");
    myTween3.flash(UI2_mc, tween_tempo);
}

void Gioca_NuovaPartita_ConclusioneSettimanale::myOnBack() {
    // Renewing comes before onExit(), so the buttons joined through offer() are already dead when
    // the host begins to move the screen.
    visit_.renew();
    myNuovaPartita.myIControllerDiPartita.onExit();
}

void Gioca_NuovaPartita_ConclusioneSettimanale::offer(Clip& button, Action action) {
    // The connection belongs to visit_ and not to the screen, which lets one renewal cut off every
    // button offered here.
    button.pressed.connect(visit_, [action = std::move(action)](Touch&) { action(); });
}

void Gioca_NuovaPartita_ConclusioneSettimanale::showWeek() {
    // Held as double, so that best plus bonus cannot overflow an int.
    const double best = database().partita_settimanale_miglior_punteggio;
    const double bonus = database().partita_settimanale_totale_bonus_partite;
    showPoints(*this, "miglior_punteggio_txt", best);
    showPoints(*this, "totale_bonus_partite", bonus);
    showPoints(*this, "punti_classifica_txt", best + bonus);
}

void Gioca_NuovaPartita_ConclusioneSettimanale::myOnPubblicaESalva() {
    if (pubblica_mc.alpha() != 1 || pubblica_mc.frame() == Published) return;
    // The player has heard that the session is over and left the login: RIPROVA offers it again, since the service
    // would only refuse the game once more and this screen is the only way to publish it.
    if (app().isSessionEnded()) return app().openRegistratiHome();
    // Clears the mark of an earlier failure before the new attempt.
    pubblica_mc.setFrame(Idle);
    pubblica_mc.setAlpha(waiting);

    // Both callbacks are tied to visit_, whereas the request below is tied to the app. After the
    // exit the reply is still handled, but these two no longer touch the screen.
    const Callback<const i_AggiornaClassificaSettimanale&, bool> published(
        visit_, [this](const auto& result, bool superato) { myOnPubblicaESalva_Result(result, superato); });
    const Callback<bool> failed(visit_, [this](bool sessionEnded) { myOnPubblicaESalva_Fault(sessionEnded); });
    const auto onResult = [published, failed](const Ref<r_AggiornaClassificaSettimanale>& reply) {
        // A reply that arrives without a result counts as a failure too. Just the
        // wrong-credentials code is reported as a refused session.
        if (reply->failed() || !reply->result) return failed(reply->errorCode() == errors::wrongCredentials);
        // storeWeek() runs as an argument, hence before the callback and whether or not the screen
        // still listens.
        published(*reply->result, storeWeek(*reply->result));
    };
    // No answer came at all, so the session is not to blame.
    const auto onFault = [failed](const Fault&) { failed(false); };
    app().myMobileClient.aggiornaClassificaAdUtenteSettimanale(
        myNuovaPartita.myIControllerDiPartita.getPercentualeRispostaEsatta(), {myNuovaPartita.myPartitaDB},
        {app(), onFault}, {app(), onResult, onFault});
}

void Gioca_NuovaPartita_ConclusioneSettimanale::myOnPubblicaESalva_Fault(bool sessionEnded) {
    esito_mc.setFrame(sessionEnded ? SessionRefused : Unreachable);
    pubblica_mc.setFrame(Failed);
    // Full alpha makes the button pressable again for the retry.
    pubblica_mc.setAlpha(1);
}

void Gioca_NuovaPartita_ConclusioneSettimanale::myOnPubblicaESalva_Result(const i_AggiornaClassificaSettimanale& result,
                                                                          bool superato) {
    pubblica_mc.setFrame(Published);
    pubblica_mc.setAlpha(1);
    classifica_mc.setAlpha(1);
    // Connected once, since the Published frame keeps a second publish from getting here.
    offer(classifica_mc, onVediClassifica);

    const auto& partita = *myNuovaPartita.myPartitaDB;
    showPoints(*this, "punti_partita_txt", result.punteggio);
    showPoints(*this, "bonus_partita_txt", result.totale_bonus_ultima_partita);
    showWeek();
    take<TextField>("indovinate_txt").setText(std::to_string(partita.calcolaIndovinate()));
    take<TextField>("astenute_txt").setText(std::to_string(partita.calcolaAstenute()));
    take<TextField>("errate_txt").setText(std::to_string(partita.calcolaErrate()));

    // The verdict is parked here because the bonus pop-up may come first; closeBonus() picks it
    // up.
    is_agg_punteggio_superato = superato;
    myMobileBonusUser = result.myMobileBonusUser;
    if (myMobileBonusUser.empty()) return showPunteggioSuperato();
    bonus_point_mc.setAlpha(1);
    // The button lets the player reopen the bonuses later; the call below opens them the first
    // time unasked.
    offer(bonus_point_mc, [this] { myOnBonus(); });
    myOnBonus();
}

void Gioca_NuovaPartita_ConclusioneSettimanale::myOnBonus() {
    auto& myBonus = add<Gioca_NuovaPartita_ConclusioneSettimanale_Bonus>(myMobileBonusUser);
    myBonus.closed.connect(*this, [this] { closeBonus(); });
}

void Gioca_NuovaPartita_ConclusioneSettimanale::closeBonus() {
    // The back key is taken before the verdict opens. The pop-up claims the key in its
    // constructor, so the reverse order would take it away again.
    setActiveView();
    if (is_agg_punteggio_superato.has_value()) showPunteggioSuperato();
}

void Gioca_NuovaPartita_ConclusioneSettimanale::showPunteggioSuperato() {
    const bool superato = is_agg_punteggio_superato.value_or(false);
    auto& myRisultatoPopUp = add<Gioca_NuovaPartita_ConclusioneSettimanale_RisultatoPopUp>(superato);
    myRisultatoPopUp.closed.connect(*this, [this] { closeRisultatoPopUp(); });
}

void Gioca_NuovaPartita_ConclusioneSettimanale::closeRisultatoPopUp() {
    // Emptied once the player has been told, so closing a reopened bonus pop-up does not bring the
    // verdict back.
    is_agg_punteggio_superato.reset();
    setActiveView();
}

}  // namespace quorvo
