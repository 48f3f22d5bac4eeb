#pragma once

#include <optional>

#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"
#include "platform/display/TextField.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

class Gioca_NuovaPartita;

/// The end of a weekly game: its time at once, and its points, bonuses and verdict once the player has published it.
class Gioca_NuovaPartita_ConclusioneSettimanale final : public TNavigationBase {
public:
    explicit Gioca_NuovaPartita_ConclusioneSettimanale(Gioca_NuovaPartita& game);

    void start() override;
    void myOnBack() override;

private:
    /// The button acts until the exit is pressed.
    void offer(Clip& button, Action action);
    void myOnPubblicaESalva();
    void myOnPubblicaESalva_Result(const i_AggiornaClassificaSettimanale& result, bool superato);
    /// `sessionEnded` when the service has refused the player's session rather than been out of reach.
    void myOnPubblicaESalva_Fault(bool sessionEnded = false);
    void showWeek();
    void myOnBonus();
    /// Goes on to the verdict, if that is still due.
    void closeBonus();
    void showPunteggioSuperato();
    void closeRisultatoPopUp();

    Gioca_NuovaPartita& myNuovaPartita;
    Clip& UI2_mc = take("UI2_mc");
    Clip& pubblica_mc = take("myGioca_NuovaPartita_ConclusioneSettimanale_PubblicaESalva_mc");
    Clip& esito_mc = take("esito_mc");
    Clip& classifica_mc = take("classifica_mc");
    Clip& bonus_point_mc = take("bonus_point_mc");

    RefList<i_Mobile_Bonus_User> myMobileBonusUser;
    /// Whether the week's best was beaten, until the player has been told.
    std::optional<bool> is_agg_punteggio_superato;
    /// Renewed at the exit: nothing opens over a screen that is sliding away. A later reply is still stored.
    Owner visit_;
};

}  // namespace quorvo
