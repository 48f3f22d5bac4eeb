#pragma once

#include "dadu/game/IControllerDiPartita.h"
#include "dadu/setup/Knob.h"
#include "dadu/setup/Split.h"
#include "platform/display/TextField.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

class Gioca;
class Gioca_NuovaPartita;
struct r_ClassificaMobileSingle;

/// The set-up of a weekly game: the dial that splits it into seen and new questions, and the host of the game itself.
class Gioca_ConfiguraAllenamentoSettimanale final : public TNavigationBase, public IControllerDiPartita {
public:
    explicit Gioca_ConfiguraAllenamentoSettimanale(Gioca& menu);

    void start() override;
    void myOnBack() override;
    void onBackFromBonus();
    /// After the rankings: gives the back key to the game's result, or takes it.
    void resume();

    RefList<i_Domanda> getDomandePerPartita() const override { return myDomandeTotaliDB; }
    void onExit() override;
    int getPercentualeRispostaEsatta() const override { return split_.answerValue; }
    std::vector<PackHandle> getPacchettiSelected() const override;

private:
    void changeHandlerKnob() { onNumeroDiDomandeAggiorna(knob.valuePercent() * 100); }
    void onNumeroDiDomandeAggiorna(double p);
    void refreshStatistiche();
    void askStanding();
    void showStanding(const r_ClassificaMobileSingle& reply);
    void onStartGame();
    void doneTrans();
    void onVediClassifica() const;
    void onBonusPoint();
    /// At rest and in front: nothing is about to open over it, and the menu is not moving it.
    bool isIdle() const;

    Gioca& myGioca;
    Clip& background_legno_mc = take("background_legno_mc");
    Clip& UI_mc = take("UI_mc");
    Clip& cerchio_centrale_mc = take("cerchio_centrale_mc");
    Knob& knob;
    TextField& domande_proprio_archivio_txt = take<TextField>("domande_proprio_archivio_txt");
    TextField& domande_totali_txt = take<TextField>("domande_totali_txt");
    TextField& valore_risposta_esatta_txt = take<TextField>("valore_risposta_esatta_txt");
    Clip& myGiocaBottone_mc = take("myPanelStatistiche_mc/myGiocaBottone_mc");
    TextField& posizioneInClassifica_txt = take<TextField>("myPanelStatistiche_mc/posizioneInClassifica_txt");
    TextField& partiteGiocate_txt = take<TextField>("myPanelStatistiche_mc/partiteGiocate_txt");
    TextField& domande_inedite_txt = take<TextField>("myPanelStatistiche_mc/domande_inedite_txt");

    std::vector<PackHandle> myPacchettiSelected;
    double percentuale = dialLow;
    Split split_;
    int totale_domande_inedite_in_tutti_i_pacchetti = 0;
    RefList<i_Domanda> myDomandeTotaliDB;
    Watched<Gioca_NuovaPartita> myGioca_NuovaPartita;
    Watched<TNavigationBase> myBonus;
    Owner standingRequest_;
};

}  // namespace quorvo
