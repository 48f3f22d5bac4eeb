#pragma once

#include "shell/TNavigationBase.h"

namespace quorvo {

class FavouritesPanel;
class LeadersPanel;
class NationalPanel;
class PositionPanel;
class TeamsPanel;
struct i_classifiche_live_per_nazione;

/// The rankings screen. Its five panels fetch and show their own contents; here are the moves between them.
class ClassificheMobileSettimanali final : public TNavigationBase {
public:
    enum class Pagina {
        ClassificaNazionaleMobile,
        ClassificaPreferitiMobile,
        ClassificaNazionaleLive,
        /// Also the hall of fame.
        ClassificaNazionaleLiveRegione,
    };

    ClassificheMobileSettimanali();

    /// A screen that opens on the weekly page has come from a game, and goes back to it.
    void setFirstPage(Pagina page) { myFirstPage = page; }
    /// Only names the weekly page: there is one ranking for all packs.
    void setPacchetto(const std::string& pacchettoNome);

    void start() override;
    void myOnBack() override;

private:
    /// Runs the move at a press on any of the controls, unless another is under way.
    void wire(Clip& header, std::initializer_list<std::string_view> controls,
              void (ClassificheMobileSettimanali::*move)());
    /// One panel leaves for `outX`; then the other comes in from where it stands.
    void exchange(Clip& out, double outX, Clip& in, Action between = {});

    void toFavourites();
    void fromFavourites();
    void toLive();
    void fromLive();
    void toPosition();
    void fromPosition();
    void OnClickClassificaLiveRegione(const i_classifiche_live_per_nazione& record, bool is_campione);
    void fromRegion();
    void leave();

    Clip& weeklyPanel() const;
    bool openedFromGame() const { return myFirstPage == Pagina::ClassificaNazionaleMobile; }

    NationalPanel& UI_mc;
    FavouritesPanel& UI2_mc;
    LeadersPanel& UI3_mc;
    TeamsPanel& UI4_mc;
    PositionPanel& UI5_mc;
    Clip& myBack_btn = take("myBack_btn");

    Pagina myFirstPage = Pagina::ClassificaNazionaleLive;
    /// The details of the player's position count as the weekly page that opened them.
    Pagina myPagina = Pagina::ClassificaNazionaleMobile;
};

}  // namespace quorvo
