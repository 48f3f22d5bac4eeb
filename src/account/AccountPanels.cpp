/*
 * Scales two panels to the stage and centres them in height when started; only the success panel
 * makes itself the active view, so that the back key reaches it.
 */
#include "account/AccountPanels.h"

namespace quorvo {

Gioca_Registrati_CheckRegistrazione::Gioca_Registrati_CheckRegistrazione()
    : TNavigationBase("account/Gioca_Registrati_CheckRegistrazione") {}

void Gioca_Registrati_CheckRegistrazione::start() {
    calculateScaleFactorW(*this);
    calculatePositionCenterY(*this);
}

Gioca_Registrati_CheckRegistrazione_OK::Gioca_Registrati_CheckRegistrazione_OK(Mode mode, Action wayOut)
    : TNavigationBase("account/Gioca_Registrati_CheckRegistrazione_OK"), wayOut_(std::move(wayOut)) {
    setFrame(static_cast<int>(mode));
    // Goes through `myOnBack`, so the button and the back key run the same `wayOut_`.
    onPress(take("myTornaIndietro_mc"), [this] { myOnBack(); });
}

void Gioca_Registrati_CheckRegistrazione_OK::start() {
    calculateScaleFactorW(*this);
    calculatePositionCenterY(*this);
    setActiveView();
}

}  // namespace quorvo
