#pragma once

#include "api/Entity/Mobile/PartiteSettimanali/vo/Bonus.h"
#include "dadu/bonus/BonusShare.h"
#include "shell/TNavigationBase.h"

// What the result screen lays over itself after a game is published.

namespace quorvo {

/// Covers the stage and holds the back key, which closes it.
class ResultPopUp : public TNavigationBase {
public:
    void myOnBack() override;

    /// It has removed itself.
    Signal<> closed;

protected:
    explicit ResultPopUp(Layout layout);
};

/// The first four bonuses that the game won, their total, and the button that shares the news.
class Gioca_NuovaPartita_ConclusioneSettimanale_Bonus final : public ResultPopUp {
public:
    explicit Gioca_NuovaPartita_ConclusioneSettimanale_Bonus(const RefList<i_Mobile_Bonus_User>& myMobileBonusUser);

private:
    BonusShare share_{BonusShare::AfterLogin::Post};
};

/// Says whether the week's best score was beaten. A press anywhere closes it.
class Gioca_NuovaPartita_ConclusioneSettimanale_RisultatoPopUp final : public ResultPopUp {
public:
    explicit Gioca_NuovaPartita_ConclusioneSettimanale_RisultatoPopUp(bool superato);
};

}  // namespace quorvo
