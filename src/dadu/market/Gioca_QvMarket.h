#pragma once

#include "dadu/market/Gioca_QvMarket_Viewer.h"
#include "shell/HelpPage.h"

namespace quorvo {

class Gioca;

/// The pack market: a page with the list of packs, and one that shows a pack and installs it.
class Gioca_QvMarket final : public TNavigationBase, public HelpHost {
public:
    explicit Gioca_QvMarket(Gioca& menu);

    void start() override;
    void myOnBack() override;
    void segnalaChiusuraHelp() override { myOnBack(); }

private:
    using Card = Gioca_QvMarket_Viewer_Item;
    enum class Pagina { QvMarket, QvMarketDettaglioPacchetto };
    /// The frames of the install button.
    enum Install { Offered = 1, Done, UnderWay, Failed };

    /// Also once the player has logged in again, when the service refused the session.
    void askPacchetti();
    void getAllPacchetti_Result(const r_MobilePacchetto& reply);
    void onClickItem(Card& card);
    void showPacchetto(Card& card);
    void myOnAvanti() { showNeighbour(+1); }
    void myOnIndietro() { showNeighbour(-1); }
    void showNeighbour(int step);
    void myOnInstalla();
    void acquistaPacchetto_Result(bool installed);
    void setIsNotAcquistato() { installa_mc.setFrame(Offered); }
    void setIsAcquistato() { installa_mc.setFrame(Done); }
    void setIsAcquistatoLoading() { installa_mc.setFrame(UnderWay); }
    void setIsAcquistatoErrore() { installa_mc.setFrame(Failed); }

    Gioca& myFather;
    Clip& myBack_btn = take("myBack_btn");

    /// The list page.
    Clip& UI_mc = take("UI_mc");
    Gioca_QvMarket_Viewer& myViewer_mc = UI_mc.take<Gioca_QvMarket_Viewer>("myViewer_mc");
    TextField& data_acquisto_txt = UI_mc.take<TextField>("data_acquisto_txt");

    /// The detail page.
    Clip& UI2_mc = take("UI2_mc");
    Card& item_mc = UI2_mc.take<Card>("item_mc");
    TextField& descrizione_txt = UI2_mc.take<TextField>("descrizione_txt");
    Clip& installa_mc = UI2_mc.take("installa_mc");
    Clip& avanti_mc = UI2_mc.take("avanti_mc");
    Clip& indietro_mc = UI2_mc.take("indietro_mc");

    Pagina myPagina = Pagina::QvMarket;
    /// The card whose pack the detail page shows.
    Watched<Card> myRecord;
    /// The card whose pack is being installed; one at a time.
    Watched<Card> installazione_inProgress;
};

}  // namespace quorvo
