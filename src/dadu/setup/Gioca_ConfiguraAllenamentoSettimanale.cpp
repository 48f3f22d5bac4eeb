/*
 * Sets up a weekly game and hosts it. The dial gives a percentage, which becomes the split of seen
 * and new questions, the value of an answer and the state of the play button. Pressing play draws
 * the questions, creates the game and slides the panel away; onExit() reverses this and refreshes
 * the figures. The game and the bonus screen are watched, and isIdle() holds back new actions
 * while either exists or a slide is running. The service's standing arrives separately and also
 * updates the category that the draw uses.
 */
#include "dadu/setup/Gioca_ConfiguraAllenamentoSettimanale.h"

#include <cmath>

#include "dadu/bonus/Gioca_ConfiguraAllenamentoSettimanaleBonus.h"
#include "dadu/game/Gioca_NuovaPartita.h"
#include "dadu/menu/Gioca.h"
#include "dadu/setup/Extraction.h"
#include "shell/Alert.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr std::string_view setUpTrack = "SoundBase_ConfiguraPartita";

/// Puts the dial on the ring's centre, turned so that its travel runs clockwise over the top.
Knob& takeKnob(Clip& screen, const Clip& ring) {
    // Cut to a whole number: a ring 301 wide gives a radius of 150.
    const double radius = std::trunc(ring.width() / 2);
    auto& knob = screen.take<Knob>("knob", radius, radius, "selettore_domande_mc");
    knob.moveTo(ring.x() + radius, ring.y() + radius);
    knob.setRotation(180);
    return knob;
}

/// False when the packs do not hold that many.
bool showCount(TextField& field, int wanted, int held) {
    // Wanting exactly as many as are held is fine; one more shows the text instead of a number.
    field.setText(wanted <= held ? std::to_string(wanted) : "non ne hai");
    return wanted <= held;
}

void storeCategory(const r_ClassificaMobileSingle& reply) {
    // Without a usable standing the category already stored stays in force for the next draw.
    if (reply.failed() || !reply.result || reply.result->classifica.empty()) return;
    database().myCategoriaAttuale = wrapToInt(reply.result->classifica.front()->categoria_attuale);
    app().flushDatabase();
}

}  // namespace

// The knob is placed from cerchio_centrale_mc, so the header must keep that member declared above
// knob: members are initialised in order of declaration.
Gioca_ConfiguraAllenamentoSettimanale::Gioca_ConfiguraAllenamentoSettimanale(Gioca& menu)
    : TNavigationBase("dadu/Gioca_ConfiguraAllenamentoSettimanale"),
      myGioca(menu),
      knob(takeKnob(*this, cerchio_centrale_mc)) {
    knob.changed.connect(*this, [this] { changeHandlerKnob(); });
    onPress(take("myBack_btn"), [this] { myOnBack(); });
    onPress(myGiocaBottone_mc, [this] { onStartGame(); });
    onPress(take("myBonusPoint_mc"), [this] { onBonusPoint(); });
    onPress(take("myOnPosizione_mc"), [this] { onVediClassifica(); });
}

void Gioca_ConfiguraAllenamentoSettimanale::start() {
    take<TextField>("partita_da_txt").setText(std::to_string(questionsPerGame));
    calculateScaleFactorWH(background_legno_mc);
    calculateScaleFactorW(UI_mc);

    // The packs come first, since both calls below count questions in them.
    myPacchettiSelected = myGioca.getPacchettiSelezionati();
    refreshStatistiche();
    onNumeroDiDomandeAggiorna(dialLow);
    // Moving the knob from code does not fire changed, so the figures for the low end had to be
    // set separately above.
    knob.updatePositionFromDegree(Sector::lowEnd);

    setActiveView();
    take<HelpIcon>("help_mc").setTopic("GIOCA_SFIDASETTIMANALE", "GIOCA_SFIDASETTIMANALE");
    startSoundBase(setUpTrack);
}

void Gioca_ConfiguraAllenamentoSettimanale::onNumeroDiDomandeAggiorna(double p) {
    percentuale = p;
    const int unseen = QuorvoMobileDB::calcolaDomandePacchettiSelezionatiInedite(myPacchettiSelected);
    const int seen = QuorvoMobileDB::calcolaDomandePacchettiSelezionatiEdite(myPacchettiSelected);
    split_ = splitAt(p, unseen);

    valore_risposta_esatta_txt.setText(std::to_string(split_.answerValue) + "%");
    const bool enoughSeen = showCount(domande_proprio_archivio_txt, split_.seen, seen);
    const bool enoughUnseen = showCount(domande_totali_txt, split_.unseen, unseen);
    // What would be left after this game: 120 new questions with 8 in the split show 112. If the
    // packs hold too few, nothing is subtracted.
    domande_inedite_txt.setText(
        std::to_string(totale_domande_inedite_in_tutti_i_pacchetti - (enoughUnseen ? split_.unseen : 0)));
    // The alpha is also the switch: onStartGame() accepts a press at exactly 1, so the button
    // stays shut when dimmed and until the fade is complete.
    myTween2.fade(myGiocaBottone_mc, enoughSeen && enoughUnseen ? 1 : 0.3, tween_tempo, Ease::StrongOut);
    sound_Click();
}

void Gioca_ConfiguraAllenamentoSettimanale::refreshStatistiche() {
    // The total that onNumeroDiDomandeAggiorna() subtracts from, so this must run before it.
    totale_domande_inedite_in_tutti_i_pacchetti =
        QuorvoMobileDB::calcolaDomandePacchettiSelezionatiInedite(myPacchettiSelected);
    askStanding();
}

void Gioca_ConfiguraAllenamentoSettimanale::askStanding() {
    // Lets go of what an earlier request tied to this owner, so that repeated calls do not leave
    // several retries waiting for a login.
    standingRequest_.renew();
    // Showing is tied to this screen but the reply to the app, so the category is stored even if
    // the screen has gone.
    const Callback<const r_ClassificaMobileSingle&> show(*this, [this](const auto& reply) { showStanding(reply); });
    const auto onResult = [show](const Ref<r_ClassificaMobileSingle>& reply) {
        storeCategory(*reply);
        show(*reply);
    };
    const Instant now = device().clock.now();
    app().myMobileClient.getPosizioneInClassificaSettimanale(
        now, now, std::nullopt,
        {app(), askingAgainAfterLogin(
                    standingRequest_, [this] { askStanding(); }, onResult)});
}

void Gioca_ConfiguraAllenamentoSettimanale::showStanding(const r_ClassificaMobileSingle& reply) {
    // Without a result there are no dates to count by, and the old texts stay.
    if (!reply.result) return;
    const i_ClassificaMobileSingle_result& week = *reply.result;
    if (!reply.failed() && !week.classifica.empty()) {
        posizioneInClassifica_txt.setText(std::to_string(week.posizione_in_classifica));
    }
    // The games are counted on the device between the week's two dates, so this works even when
    // the ranking is empty.
    partiteGiocate_txt.setText(std::to_string(database().calcolaTotalePartiteSettimanali(week.dal, week.al)));
}

bool Gioca_ConfiguraAllenamentoSettimanale::isIdle() const {
    // Nothing here resets the two watched pointers; the test relies on their becoming empty once
    // those screens are removed.
    return !myTM.playing() && !myTween1.playing() && !myGioca_NuovaPartita && !myBonus && myGioca.canITween();
}

void Gioca_ConfiguraAllenamentoSettimanale::onStartGame() {
    if (myGiocaBottone_mc.alpha() != 1 || !canITween() || !isIdle()) return;
    flashThen(myGiocaBottone_mc, [this] { doneTrans(); });
}

void Gioca_ConfiguraAllenamentoSettimanale::doneTrans() {
    // The draw comes before anything moves. If it falls short, the player gets the alert on an
    // unchanged screen and can turn the dial or press again.
    const Extraction drawn =
        extractQuestions(myPacchettiSelected, split_, database().myCategoriaAttuale, device().random);
    // Stored before the game is created, because the game gets its questions through
    // getDomandePerPartita().
    myDomandeTotaliDB = drawn.questions;
    if (drawn.outcome != Extraction::Outcome::Complete) {
        return showAlert(drawn.outcome == Extraction::Outcome::TooFewUnseen
                             ? "Domande inedite non trovate, prova a ridurre il numero di domande inedite"
                             : "Domande allenamento non trovate, prova a ridurre il numero di domande allenamento");
    }
    // The knob is a child of the screen and not of UI_mc, so it would stay behind when the panel
    // slides. Hiding it also ends a drag at the next finger movement.
    knob.hide();
    myGioca_NuovaPartita = &add<Gioca_NuovaPartita>(*this);
    slide(myTween1, UI_mc, offLeft(UI_mc), Ease::StrongIn, [this] {
        // The game starts once the panel is out of the way, and may have been removed by then.
        if (myGioca_NuovaPartita) myGioca_NuovaPartita->start();
    });
}

std::vector<PackHandle> Gioca_ConfiguraAllenamentoSettimanale::getPacchettiSelected() const {
    return myGioca.getPacchettiSelezionati();
}

void Gioca_ConfiguraAllenamentoSettimanale::onExit() {
    if (!canITween() || !myGioca_NuovaPartita) return;
    // The steps are chained: the game leaves, the panel returns, and then the knob, the back key
    // and the music are restored.
    slide(myTween1, *myGioca_NuovaPartita, stage().width(), Ease::StrongIn, [this] {
        if (myGioca_NuovaPartita) myGioca_NuovaPartita->remove();
        slide(myTween1, UI_mc, 0, Ease::StrongOut, [this] {
            knob.show();
            setActiveView();
            refreshStatistiche();
            // Uses the percentage kept from before the game, so the figures again match the dial,
            // which was hidden but not moved.
            onNumeroDiDomandeAggiorna(percentuale);
            startSoundBase(setUpTrack);
        });
    });
}

void Gioca_ConfiguraAllenamentoSettimanale::onVediClassifica() const {
    if (isIdle()) app().openClassificaFromStatistichePartita();
}

void Gioca_ConfiguraAllenamentoSettimanale::onBonusPoint() {
    if (!canITween() || !isIdle()) return;
    slide(myTween1, UI_mc, offLeft(UI_mc), Ease::StrongIn, [this] {
        // Created when the panel has left, then started and brought in from the right.
        myBonus = &add<Gioca_ConfiguraAllenamentoSettimanaleBonus>(*this);
        myBonus->start();
        slideFrom(myTween1, *myBonus, offRight(), 0, Ease::StrongIn);
    });
}

void Gioca_ConfiguraAllenamentoSettimanale::onBackFromBonus() {
    if (!canITween() || !myBonus) return;
    slide(myTween1, *myBonus, offRight(), Ease::StrongIn, [this] {
        slide(myTween1, UI_mc, 0, Ease::StrongIn, [this] {
            // Removed after the panel is back, which keeps isIdle() false for the whole return.
            if (myBonus) myBonus->remove();
            setActiveView();
        });
    });
}

void Gioca_ConfiguraAllenamentoSettimanale::myOnBack() {
    if (isIdle()) myGioca.onBackToGiocaFromConfiguraAllenamentoSettimanale();
}

void Gioca_ConfiguraAllenamentoSettimanale::resume() {
    // A game without a result screen yet falls in the first case, and this screen takes the key.
    if (!myGioca_NuovaPartita || !myGioca_NuovaPartita->myNuovaPartita_Conclusione) return setActiveView();
    myGioca_NuovaPartita->myNuovaPartita_Conclusione->setActiveView();
}

}  // namespace quorvo
