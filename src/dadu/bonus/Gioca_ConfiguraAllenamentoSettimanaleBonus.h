#pragma once

#include "api/Entity/Mobile/PartiteSettimanali/vo/Bonus.h"
#include "dadu/bonus/BonusShare.h"
#include "platform/display/TextField.h"
#include "shell/TViewerBase.h"

namespace quorvo {

class Gioca_ConfiguraAllenamentoSettimanale;

/// The catalogue of bonuses, with those not yet won faded.
class Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer final : public TViewerBase {
public:
    explicit Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer(Layout layout);
    void showRecords(const RefList<i_Mobile_Bonus_User>& won, const RefList<i_Mobile_Bonus>& catalogue);
};

/// The week's bonuses and the points that they have brought the player.
class Gioca_ConfiguraAllenamentoSettimanaleBonus final : public TNavigationBase {
public:
    explicit Gioca_ConfiguraAllenamentoSettimanaleBonus(Gioca_ConfiguraAllenamentoSettimanale& father);

    void start() override;
    void myOnBack() override;

private:
    /// Also once the player has logged in again, when the service refused the session.
    void askBonus();
    void onResult(const r_Mobile_Bonus_User& reply);
    void onFault();
    void showFooter();

    Gioca_ConfiguraAllenamentoSettimanale& myFather;
    Clip& background_mc = take("background_mc");
    Clip& UI_mc = take("UI_mc");
    Clip& UI2_mc = take("UI2_mc");
    TextField& punti_txt = take<TextField>("UI2_mc/punti_txt");
    Clip& myCondividi = take("UI2_mc/myCondividi");
    Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer& myViewer_mc =
        take<Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer>("myViewer_mc");

    BonusShare share_{BonusShare::AfterLogin::WaitForAnotherPress};
    int punti_bonus = 0;
};

}  // namespace quorvo
