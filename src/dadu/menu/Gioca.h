#pragma once

#include "account/AccessHost.h"
#include "dadu/menu/Gioca_PartitaTematica_Viewer.h"
#include "shell/Widgets.h"

namespace quorvo {

class Gioca_ConfiguraAllenamentoSettimanale;
class Gioca_QvMarket;
class Gioca_RegistratiHome;

/// The play menu: the choice of packs, and the host of every screen that lies between it and a game.
class Gioca final : public TNavigationBase, public AccessHost {
public:
    explicit Gioca(std::string autostart = "");

    void start() override;
    void myOnBack() override;

    /// In list order.
    std::vector<PackHandle> getPacchettiSelezionati() const { return myViewer_mc.ticked(); }
    void onBackToGiocaFromConfiguraAllenamentoSettimanale();
    void onBackToGiocaFromQvMarket();
    /// Replaces the market by the access screen.
    void onBackToGiocaFromQvMarketNonRegistrato();
    void onBackToGiocaFromRegistrati() override;
    void onBackToGiocaFromRegistrazioneOK() override;
    /// After the rankings: gives the back key to the screen that opened them.
    void resume();

private:
    void showPacchettiInstallati();
    void refreshPulsantiRegistrazione();
    void onGioca();

    /// Header, list and footer make way for a child screen.
    void spostaPulsantiASinistra(Action done = {});
    void spostaPulsantiADestra(Action done = {});
    /// Slides a child screen out; false, and nothing happens, while the menu is moving.
    bool dismiss(Clip& child, Action done);
    /// Slides a child screen out and the rebuilt menu in, then removes the child. Nothing happens without one.
    void returnFrom(const Watched<Clip>& child);

    // The market and the access screen: GiocaMarketAndAccess.cpp.
    void onMarket();
    void start_registration();
    void openAccessScreen();

    // The download before a game, step by step: GiocaDownload.cpp.
    void startLoadingConfiguraDispositivo();
    void configuraDispositivoDomandeIniziali();
    void offerSeed();
    void downloadArchive();
    void refreshADV();
    void refreshADVReady();
    void configuraDomandeSettimanali();
    void myOnDomandeSettimanaliStatus();
    void resyncDomande();
    void endDownload();
    /// Without an archive or a weekly pack there is no game: the player is told so, and may go back or try again.
    void failDownload();
    /// The buttons of the failed download.
    void onIndietro();
    void onRiprova();
    void abandonDownload();
    void startPartitaSettimanale();
    /// That step, unless the player has left the menu by then.
    Callback<> next(void (Gioca::*step)());

    const std::string autostart;
    Clip& background_legno_mc = take("background_legno_mc");
    Clip& logo_legno_mc = take("logo_legno_mc");
    Clip& header_mc = take("header_mc");
    HelpIcon& help_mc = take<HelpIcon>("header_mc/help_mc");
    Clip& footer_mc = take("footer_mc");
    Clip& market_mc = take("footer_mc/market_mc");
    /// The play button.
    Clip& registrati_mc = take("footer_mc/registrati_mc");
    Clip& scaricamentoDomandeInCorsoMc_mc = take("scaricamentoDomandeInCorsoMc_mc");
    Clip& indietro_mc = take("scaricamentoDomandeInCorsoMc_mc/indietro_mc");
    Clip& riprova_mc = take("scaricamentoDomandeInCorsoMc_mc/riprova_mc");
    Gioca_PartitaTematica_Viewer& myViewer_mc = take<Gioca_PartitaTematica_Viewer>("myViewer_mc");

    Watched<Gioca_ConfiguraAllenamentoSettimanale> myGioca_ConfiguraAllenamentoSettimanale;
    Watched<Gioca_QvMarket> myGioca_QvMarket;
    Watched<Gioca_RegistratiHome> myGioca_RegistratiHome;
    Owner download_;
    /// The download has stopped, and its clip says so.
    bool downloadFailed_ = false;
};

}  // namespace quorvo
