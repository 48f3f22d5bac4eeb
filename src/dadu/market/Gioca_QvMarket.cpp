/*
 * Lists the market's packs on one page and shows a single pack on a second, sliding between the
 * two. myRecord is the card on the detail page, while installazione_inProgress is the one being
 * fetched; they can differ, because the player may move to a neighbour meanwhile. An installation
 * runs on behalf of the app, and its outcome comes back to this screen for the card and the
 * button.
 */
#include "dadu/market/Gioca_QvMarket.h"

#include "dadu/market/MarketRules.h"
#include "dadu/menu/Gioca.h"
#include "platform/Dialogs.h"
#include "shell/Formats.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

/// Fetches the pack's questions and stores it, whether or not anybody still waits to hear how it went.
void acquistaPacchetto(const Ref<i_MobilePacchetto>& pack, const Callback<bool>& done) {
    // Each outcome goes through here, so the progress dialog is closed before the result is
    // reported.
    const auto finish = [done](bool installed) {
        device().dialogs.closeProgress();
        done(installed);
    };
    const auto onResult = [pack, finish](const Ref<r_Domanda>& reply) {
        // A reply without a result counts as a failure, and nothing is installed.
        if (reply->failed() || !reply->result.present()) return finish(false);
        installPack(database(), pack, reply->result);
        app().flushDatabase();
        finish(true);
    };
    // Without a user the request carries an empty id.
    const Text userId = database().myUser ? database().myUser->Id : Text();
    app().myGestionePacchettiDomandaMarket.acquistaPacchetto(
        pack->codice_prodotto_market, userId, {app(), onResult, [finish](const Fault&) { finish(false); }});
    device().dialogs.showProgress("Dadu Quorvo", "Scaricamento in corso...");
}

}  // namespace

Gioca_QvMarket::Gioca_QvMarket(Gioca& menu) : TNavigationBase("dadu/market/Gioca_QvMarket"), myFather(menu) {
    onPress(myBack_btn, [this] { myOnBack(); });
    onPress(avanti_mc, [this] { myOnAvanti(); });
    onPress(indietro_mc, [this] { myOnIndietro(); });
    onPress(installa_mc, [this] { myOnInstalla(); });
    setActiveView();
}

void Gioca_QvMarket::start() {
    for (Clip* page : {&UI_mc, &UI2_mc}) {
        calculateScaleFactorWH(page->take("background_legno_mc"));
        calculateScaleFactorW(page->take("UI2_mc"));
    }
    calculateScaleFactorW(myBack_btn);
    // A page that is not in use stays hidden, or it would cross the stage when the whole market slides out.
    UI2_mc.hide();

    myViewer_mc.setY(UI_mc.take("header_mc").stageBounds().height + 5);
    // The list fills the space between header and footer: a header 100 high and a footer at 900
    // give y = 105 and a height of 795. The position must be set first, as the height is computed
    // from it.
    myViewer_mc.setWindow(stage().width(), UI_mc.take("footer_mc").stageBounds().y - myViewer_mc.y());
    askPacchetti();
    slideFrom(myTween1, UI_mc, offRight(), 0, Ease::StrongIn);
}

void Gioca_QvMarket::askPacchetti() {
    myViewer_mc.caricamentoInCorso();
    const auto arrived = [this](const Ref<r_MobilePacchetto>& reply) { getAllPacchetti_Result(*reply); };
    app().myGestionePacchettiDomandaMarket.getAllPacchetti(
        stage().width(), {*this,
                          askingAgainAfterLogin(
                              *this, [this] { askPacchetti(); }, arrived),
                          [this](const Fault&) { myViewer_mc.caricamentoFallito(); }});
}

void Gioca_QvMarket::getAllPacchetti_Result(const r_MobilePacchetto& reply) {
    // A refusal is not a market without packs.
    if (reply.failed()) return myViewer_mc.caricamentoFallito();
    myViewer_mc.showRecords(reply.result, [this](Card& card) { onClickItem(card); });
    // The date comes from the first pack of the reply; an empty reply leaves the text alone.
    if (!reply.result.empty()) data_acquisto_txt.setText(dayMonthYear(reply.result.front()->data_pubblicazione));
}

void Gioca_QvMarket::onClickItem(Card& card) {
    if (!canITween()) return;
    myPagina = Pagina::QvMarketDettaglioPacchetto;
    // The detail page is filled while neither page is in view, and slides in only after the list
    // has left.
    slide(myTween1, UI_mc, offLeft(UI_mc), Ease::StrongIn, [this, &card] {
        UI_mc.hide();
        showPacchetto(card);
        UI2_mc.show();
        slideFrom(myTween1, UI2_mc, offRight(), 0, Ease::StrongIn);
    });
}

void Gioca_QvMarket::showPacchetto(Card& card) {
    myRecord = &card;
    item_mc.setData(card.record);
    descrizione_txt.setText(firstText(card.record->descrizione_postAcquisto));
    // A null neighbour means the end of the list: the arrow is dimmed, and showNeighbour() does
    // nothing in that direction.
    avanti_mc.setAlpha(myViewer_mc.beside(card, +1) ? 1 : 0.35);
    indietro_mc.setAlpha(myViewer_mc.beside(card, -1) ? 1 : 0.35);
    // Tested before the database, which does not hold the pack until its questions arrive, so it
    // would be offered again.
    if (&card == installazione_inProgress) return setIsAcquistatoLoading();
    isInstalled(database(), *card.record) ? setIsAcquistato() : setIsNotAcquistato();
}

void Gioca_QvMarket::showNeighbour(int step) {
    if (Card* card = myViewer_mc.beside(*myRecord, step)) showPacchetto(*card);
}

void Gioca_QvMarket::myOnInstalla() {
    // The button's frame serves as its state, and a press counts only while the pack is offered.
    if (installa_mc.frame() != Offered) return;
    if (!database().is_registrato) return myFather.onBackToGiocaFromQvMarketNonRegistrato();
    // One installation at a time: after moving to a neighbour, its button can be on offer while
    // the first pack is still loading.
    if (installazione_inProgress) return;
    installazione_inProgress = myRecord;
    setIsAcquistatoLoading();
    acquistaPacchetto(myRecord->record, {*this, [this](bool installed) { acquistaPacchetto_Result(installed); }});
}

void Gioca_QvMarket::acquistaPacchetto_Result(bool installed) {
    // Cleared whatever the outcome, or no further installation could start.
    Card* card = std::exchange(installazione_inProgress, {});
    if (installed) card->setIsAcquistato();
    // The detail page may show another pack by now, and then its button must stay as it is. The
    // card in the list is marked in any case after a success.
    if (card == myRecord) installed ? setIsAcquistato() : setIsAcquistatoErrore();
}

void Gioca_QvMarket::myOnBack() {
    if (!canITween()) return;
    sound_Indietro();
    // From the list this leaves the market; from a pack it only returns to the list.
    if (myPagina == Pagina::QvMarket) {
        return slide(myTween1, *this, offRight(), Ease::StrongIn, [this] { myFather.onBackToGiocaFromQvMarket(); });
    }
    slide(myTween1, UI2_mc, offRight(), Ease::StrongIn, [this] {
        UI2_mc.hide();
        UI_mc.show();
        // The page changes only when the list is back in place, so until then the detail page
        // counts as current.
        slide(myTween1, UI_mc, 0, Ease::StrongIn, [this] { myPagina = Pagina::QvMarket; });
    });
}

}  // namespace quorvo
